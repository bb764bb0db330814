/*
 * Reads projects, jobs and the company rate through the caller's connection and turns the rows
 * into plain structs, keeping no state between calls. A lookup of one row gives nullopt when
 * nothing matches, and a reading of several rows gives an empty container. Both forms of the
 * project list go through the same statement and the same row reader, so a full reading and a
 * partial one agree on which projects belong in it.
 */
#include "ProjectRows.h"
#include "db/Database.h"

namespace projects {
namespace {

// Compared with tblProjects.active as text, so a project whose flag holds anything else stays out
// of the list.
const QString kLive = QStringLiteral("Yes");

Job jobOf(const db::RecordSet& row) {
    return {row.field("jobID").int64Value(), row.field("serviceID").stringValue(),
            row.field("description").stringValue(), row.field("comments").stringValue(),
            row.field("billingRate").doubleValue()};
}

}  // namespace

namespace {

// The join on customerID drops a project whose customer row is gone. The statement ends inside its
// WHERE clause, so callers can add either a further AND or an ORDER BY.
constexpr const char* kListed = "select tblProjects.projectID, tblProjects.status, tblProjects.projectDate, "
                                "tblCustomers.companyName FROM tblProjects, tblCustomers WHERE tblProjects.active = ? "
                                "AND tblProjects.customerID = tblCustomers.customerID";

void appendListed(db::Connection& connection, const QString& statement, const QVariantList& parameters,
                  QVector<ListedProject>& projects) {
    connection.forEachRow(statement, parameters, [&projects](const db::RowReader& row) {
        // Cells are taken by position in kListed's select list: 0 number, 1 status, 2 date, 3
        // company. A change to that order must be made here too.
        projects.append({row.field(0).int64Value(), row.string(3), row.string(1), row.day(2)});
    });
}

}  // namespace

QVector<ListedProject> listedProjects(db::Connection& connection) {
    QVector<ListedProject> projects;
    appendListed(connection, QString::fromUtf8(kListed) + " ORDER BY tblProjects.projectID", {kLive}, projects);
    return projects;
}

// Runs one query per number, so the result follows the order of `ids`, and a number that is not
// listed simply adds nothing.
QVector<ListedProject> listedProjects(db::Connection& connection, const QList<long long>& ids) {
    QVector<ListedProject> projects;
    for (const long long id : ids)
        appendListed(connection, QString::fromUtf8(kListed) + " AND tblProjects.projectID = ?", {kLive, id}, projects);
    return projects;
}

QList<long long> projectsOfCustomers(db::Connection& connection, const QList<long long>& customerIds) {
    QList<long long> projects;
    for (const long long customer : customerIds)
        connection.forEachRow("select projectID from tblProjects where customerID = ?", {customer},
                              [&projects](const db::RowReader& row) { projects << row.field(0).int64Value(); });
    return projects;
}

std::optional<StoredProject> projectById(db::Connection& connection, long long id) {
    const db::RecordSet row =
        connection.select("select projectID, customerID, status from tblProjects WHERE projectID = ?", {id});
    if (row.eof()) return std::nullopt;
    return StoredProject{row.field("projectID").int64Value(), row.field("customerID").int64Value(),
                         row.field("status").stringValue()};
}

// The number is only read here, not reserved.
long long nextProjectNumber(db::Connection& connection) {
    return connection.highestKey("tblProjects", "projectID") + 1;
}

QVector<Job> projectJobs(db::Connection& connection, long long projectId) {
    QVector<Job> jobs;
    for (db::RecordSet rows =
             connection.select("select * from tblProjectJobs WHERE projectID = ? ORDER BY jobID", {projectId});
         !rows.eof(); rows.moveNext())
        jobs.append(jobOf(rows));
    return jobs;
}

std::optional<Job> jobById(db::Connection& connection, long long id) {
    const db::RecordSet row = connection.select("SELECT * FROM tblProjectJobs WHERE jobID = ?", {id});
    if (row.eof()) return std::nullopt;
    return jobOf(row);
}

double companyBillingRate(db::Connection& connection) {
    return connection.scalarDouble("select billingRate FROM tblCompanyData");
}

}  // namespace projects
