#pragma once
// The rows the Projects tab reads: projects with their customers, jobs and the company's
// default rate.
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <optional>

namespace db {
class Connection;
}

namespace projects {

// A row of the project list: a live project whose customer exists.
struct ListedProject {
    long long id = 0;
    QString companyName;
    QString status;
    QDate projectDate;  // invalid when none is stored
};

struct StoredProject {
    long long id = 0;
    long long customerId = 0;
    QString status;
};

struct Job {
    long long id = 0;
    QString serviceId;
    QString description;
    QString comments;
    double billingRate = 0;
};

QVector<ListedProject> listedProjects(db::Connection& connection);
// The same of the projects `ids` alone, those listed.
QVector<ListedProject> listedProjects(db::Connection& connection, const QList<long long>& ids);
// The projects of the customers `customerIds`.
QList<long long> projectsOfCustomers(db::Connection& connection, const QList<long long>& customerIds);
std::optional<StoredProject> projectById(db::Connection& connection, long long id);
// MAX(projectID) + 1: the numbering seed row of the first run counts.
long long nextProjectNumber(db::Connection& connection);

// A project's jobs in key order.
QVector<Job> projectJobs(db::Connection& connection, long long projectId);
std::optional<Job> jobById(db::Connection& connection, long long id);

// The default hourly rate of the company row; 0 without one.
double companyBillingRate(db::Connection& connection);

}  // namespace projects
