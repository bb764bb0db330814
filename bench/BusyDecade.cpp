/*
 * Creates a company database and fills it with ten years of made-up customers, catalogue entries,
 * estimates, projects, invoices and payments. The database comes from the program's own first-run
 * code; a single Writer then adds the rows over a plain SQLite connection, in one transaction. Its
 * steps depend on their order, since later tables draw on lists in memory that earlier steps
 * filled. They also share one seeded generator, so adding, removing or moving a draw changes the
 * data that follows it.
 */
#include "BusyDecade.h"
#include "BulkInsert.h"
#include "Random.h"
#include "app/DefaultRows.h"
#include "app/IntializeDatabase.h"
#include "app/documents/DocumentLine.h"
#include "db/Database.h"
#include "db/Schema.h"
#include "platform/Conversions.h"
#include <QFile>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {

namespace {

// Names with apostrophes and accents among them, as a real customer base has.
const char* const kSurnames[] = {
    "O'Brien", "D'Angelo", "Müller", "Ångström", "Núñez", "Dubois", "Lefèvre", "Smith", "Johnson", "Nakamura",
    "García", "Søren", "Kowalski", "Byrne", "MacLeod", "O'Neill", "Brontë", "Zoë's", "Rossi", "Petrović",
    "Çelik", "Schröder", "Hernández", "Ó Súilleabháin", "Dvořák", "Fontaine", "Leclerc", "Andersson", "Walsh",
    "Murphy", "Chen", "Patel", "Novak", "Weiß", "Jørgensen", "Björk", "Renée", "Côté", "Gagné", "Thibault",
    "Baker", "Carter", "Evans", "Foster", "Green", "Hughes", "Irving", "Jenkins", "Kelly", "López", "Moore",
    "Nash", "Owens", "Price", "Quinn", "Reed", "Stone", "Turner", "Underwood", "Vance", "Ward", "Young"};
const char* const kTrades[] = {
    "Plumbing", "& Sons", "Bakery", "Café", "Garage", "Studio", "Trading Co.", "Consulting", "Hardware",
    "Landscaping", "Électricité", "Joinery", "Pâtisserie", "Printers", "Dental Practice", "Florist", "Builders",
    "Auto Repair", "Bistro", "Design", "Law Office", "Bookshop", "Brewery", "Roofing", "Tailors", "Opticians",
    "Pharmacy", "Kitchens", "Marine Supply", "Farm Shop", "Butcher's", "Children's Books", "Men's Outfitters",
    "Women's Health", "Crêperie", "Bäckerei", "Smørrebrød", "Piñatas", "Naïve Art", "Fiancée Bridal"};
// The trailing space belongs to the prefix, so the empty one leaves no gap at the start of a name.
const char* const kPrefixes[] = {"", "The ", "New ", "Old "};
struct City {
    const char* name;
    const char* state;
    const char* country;
};
const City kCities[] = {
    {"Springfield", "IL", "USA"}, {"Coeur d'Alene", "ID", "USA"}, {"Saint-Étienne", "", "France"},
    {"Montréal", "QC", "Canada"}, {"Zürich", "", "Switzerland"}, {"São Paulo", "SP", "Brazil"},
    {"Portland", "OR", "USA"},    {"O'Fallon", "MO", "USA"},      {"Dover", "DE", "USA"},
    {"Québec", "QC", "Canada"},   {"Española", "NM", "USA"},      {"Cañon City", "CO", "USA"},
    {"Lake Placid", "NY", "USA"}, {"Boise", "ID", "USA"},         {"Austin", "TX", "USA"},
    {"Denver", "CO", "USA"},      {"Seattle", "WA", "USA"},       {"Tucson", "AZ", "USA"},
    {"Madison", "WI", "USA"},     {"Burlington", "VT", "USA"},    {"Bar Harbor", "ME", "USA"},
    {"Key West", "FL", "USA"},    {"Santa Fe", "NM", "USA"},      {"Ann Arbor", "MI", "USA"},
    {"Duluth", "MN", "USA"},      {"Salem", "MA", "USA"},         {"Helena", "MT", "USA"},
    {"Juneau", "AK", "USA"},      {"Reno", "NV", "USA"},          {"Eugene", "OR", "USA"}};
const char* const kStreets[] = {"Main Street", "Rue de l'Église", "Königstraße", "Elm Avenue", "King's Road",
                                "Mill Lane", "Harbour View", "Chemin du Lac", "Oak Street", "Market Square"};
const char* const kContacts[] = {"Anne", "José", "Siobhán", "Chloë", "Frédéric", "Mark", "Ingrid", "Tomás",
                                 "Ruth", "Kenji", "Padraig", "Noémie", "Sam", "Élodie", "Liam", "Maëlle"};
const char* const kTerms[] = {"Net 30", "Net 15", "Due on receipt", "2% 10, Net 30", "Net 60"};
const double kTaxRates[] = {0, 0.05, 0.06, 0.0725, 0.0825};

const char* const kMaterials[] = {"Brass", "Steel", "Oak", "Walnut", "Crème", "Copper", "Pine", "Cast-iron",
                                  "Ceramic", "Glass", "Rubber", "Nylon", "Aluminium", "Cedar", "Maple",
                                  "Porcelain", "Bronze", "Linen", "Wool", "Leather"};
const char* const kThings[] = {"hinge", "bracket", "hook", "shelf", "lamp", "valve", "pipe fitting", "door knob",
                               "drawer pull", "tap washer", "hammer", "chisel", "saw", "screwdriver", "cabinet",
                               "mirror frame", "planter", "bucket", "ladder", "toolbox", "jack's stand",
                               "carpenter's square", "plumber's tape", "façade panel", "pièce montée stand"};
const char* const kItemNotes[] = {"For indoor use", "Fits standard 35 mm bores", "Hand-finished — très durable",
                                  "Children's size", "Sold by the dozen", "Weatherproof", "Customer's favourite",
                                  ""};
const char* const kItemUnits[] = {"each", "box", "pair", "metre", "kg", "set"};
const char* const kServiceNames[] = {"Installation", "Repair call-out", "Consultation", "Gardener's visit",
                                     "Design d'intérieur", "Site survey", "Maintenance", "Training session",
                                     "Delivery", "Après-vente support", "Emergency call", "Inspection",
                                     "Cleaning", "Painting", "Tiling"};
const char* const kServiceUnits[] = {"hour", "visit", "day"};
const char* const kFreeLines[] = {"Shipping & handling", "Travel expenses — Montréal", "Customer's own materials",
                                  "Frais de déplacement", "Disposal fee", "Rush order surcharge"};
// The empty text stands three times among eight entries, so an even draw leaves 3 lines in 8
// without a comment. Services and project jobs draw from this list too.
const char* const kLineComments[] = {"", "", "", "As agreed", "Left at reception", "Per Zoë's request",
                                     "Ré-expédié", "Customer's drawing"};

const QDate kFirstDay(2015, 1, 1);
constexpr int kNameTries = 50;
// dayOf() scales an index below its count to an offset from 0 to 3651 days after kFirstDay.
constexpr int kDecadeDays = 3652;

// Midnight of the day, in the text form the program itself gives a date and time.
QString stored(const QDate& day) { return platform::StoredDateTime(QDateTime(day, QTime(0, 0))); }

// Rounds an amount to two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
double cents(double value) { return std::round(value * 100) / 100; }

// A payment of whole cents, stored as the double nearest them: both whole numbers are exact and
// the division rounds once, so it reads back as those cents.
double storedCents(long long cents) { return static_cast<double>(cents) / 100; }

// `parts` positive counts, each from 1 to 9, that add up to `total`.
QVector<int> lineCounts(Random& random, int parts, int total) {
    QVector<int> counts(parts);
    // A random start gives the counts their spread; the loop below only corrects the sum.
    for (int& count : counts) count = random.between(1, 9);
    int sum = std::accumulate(counts.begin(), counts.end(), 0);
    // Moves a randomly chosen count by one until the sum fits; a count already at its bound is
    // left alone and another is drawn. Counts of 4, 9 and 2 for a total of 10 start at 15 and need
    // five steps down. The total must lie between `parts` and 9 times `parts`, as no other sum can
    // be reached and the loop would not end.
    while (sum != total) {
        int& count = counts[random.below(parts)];
        if (sum > total && count > 1) {
            --count;
            --sum;
        } else if (sum < total && count < 9) {
            ++count;
            ++sum;
        }
    }
    return counts;
}

// What later documents copy from their customer: the terms go into the header, the tax rate into
// the lines.
struct Customer {
    double taxRate = 0;
    QString terms;
};

// An item or a service as kept in memory, so that document lines can copy its code, name and price
// without a query.
struct CatalogueEntry {
    QString code;
    QString name;
    QString description;
    double price = 0;
};

// Holds the state of one fill. It is meant for a single writeAll() on a freshly created database,
// because keys start from fixed numbers and the catalogue lists only grow.
class Writer {
public:
    Writer(sqlite3* db, std::uint64_t seed, const BusyDecadeSize& size) : db_(db), random_(seed), size_(size) {}

    // Customers, items and services come first because documents draw on them. planInvoices()
    // precedes estimates and projects, which choose the invoice they became and note themselves on
    // it. writeInvoices() then stores those links and works out the totals that writePayments()
    // pays.
    void writeAll() {
        writeCustomers();
        writeItems();
        writeServices();
        planInvoices();
        writeEstimates();
        writeProjects();
        writeInvoices();
        writePayments();
    }

private:
    // Number of the document at `index` of `count`, spread over the decade in number order.
    static QDate dayOf(int index, int count) { return kFirstDay.addDays(static_cast<qint64>(index) * kDecadeDays / count); }

    // Customer ids run from 1 to size_.customers without gaps, so a drawn number is a valid id.
    int randomCustomer() { return random_.between(1, size_.customers); }

    void writeCustomers() {
        BulkInsert insert(db_, "tblCustomers",
                          {"customerID", "companyName", "contactName", "customerPhone", "customerFax", "customerEmail",
                           "billAddressLine1", "billAddressLine2", "billAddressCity", "billAddressStateProvince",
                           "billAddressPostalCode", "billAddressCountry", "shipAddressLine1", "shipAddressCity",
                           "shipAddressStateProvince", "shipAddressPostalCode", "shipAddressCountry", "customerTerms",
                           "active", "primaryTax", "postTotalTax"});
        QSet<QString> names;
        // One slot more than there are customers, so that the id is the index; slot 0 stays at its
        // defaults.
        customers_.resize(size_.customers + 1);
        for (int id = 1; id <= size_.customers; ++id) {
            QString name;
            int tries = 0;
            // A taken name is drawn again, up to kNameTries draws in all. The limit keeps the loop
            // finite once the lists have few free combinations left.
            do {
                name = QString::fromUtf8(random_.pick(kPrefixes)) + QString::fromUtf8(random_.pick(kSurnames)) + ' ' +
                       QString::fromUtf8(random_.pick(kTrades));
            } while (names.contains(name) && ++tries < kNameTries);
            // More customers than the names can make: a branch number sets them apart.
            if (names.contains(name)) name += ' ' + QString::number(id);
            names.insert(name);
            const City& city = random_.pick(kCities);
            const QString street = QString::number(random_.between(1, 999)) + ' ' + QString::fromUtf8(random_.pick(kStreets));
            // The last part is padded to four digits, so 42 is written as "0042".
            const QString phone = QStringLiteral("(555) %1-%2")
                                      .arg(random_.between(200, 999))
                                      .arg(random_.between(0, 9999), 4, 10, QLatin1Char('0'));
            const QString postal = QString::number(random_.between(10000, 99999));
            // Filled in before the row is written, so the stored terms and tax rate are the very
            // ones that later documents use.
            Customer& customer = customers_[id];
            customer.taxRate = random_.pick(kTaxRates);
            customer.terms = QString::fromUtf8(random_.pick(kTerms));
            const QString contact = QString::fromUtf8(random_.pick(kContacts)) + ' ' + QString::fromUtf8(random_.pick(kSurnames));
            // A braced list is evaluated from left to right, so the draws inside it happen in
            // column order. The shipping address repeats the billing values already drawn.
            insert.row({id, name, contact, phone, random_.chance(0.3) ? QVariant(phone) : QVariant(QString()),
                        QStringLiteral("office%1@example.com").arg(id), street,
                        random_.chance(0.2) ? QVariant(QStringLiteral("Suite %1").arg(random_.between(1, 40)))
                                            : QVariant(QString()),
                        QString::fromUtf8(city.name), QString::fromUtf8(city.state), postal,
                        QString::fromUtf8(city.country), street, QString::fromUtf8(city.name),
                        QString::fromUtf8(city.state), postal, QString::fromUtf8(city.country), customer.terms,
                        QStringLiteral("Yes"), customer.taxRate, 0.0});
        }
    }

    void writeItems() {
        BulkInsert item(db_, "tblInventoryItems",
                        {"itemID", "itemName", "itemDescription", "unit", "unitCost", "unitPrice", "active"});
        BulkInsert order(db_, "tblPurchaseOrders", {"poNumber", "poDate", "status", "active"});
        BulkInsert line(db_, "tblPurchaseOrderItems",
                        {"lineID", "poNumber", "itemID", "itemName", "itemDescription", "price", "quantity", "status"});
        // Stock bookings count downwards from -1001, which keeps them apart from any order with a
        // positive number.
        int poNumber = -1001;
        // Runs on across the orders of all items, so line ids do not repeat.
        int lineId = 1;
        for (int index = 0; index < size_.items; ++index) {
            CatalogueEntry entry;
            // The number is padded to four digits: the first item is "IT-0001".
            entry.code = QStringLiteral("IT-%1").arg(index + 1, 4, 10, QLatin1Char('0'));
            entry.name = QString::fromUtf8(random_.pick(kMaterials)) + ' ' + QString::fromUtf8(random_.pick(kThings)) +
                         ' ' + QString::number(index + 1);
            entry.description = QString::fromUtf8(random_.pick(kItemNotes));
            // A draw of 0.5 gives a cost of 1 + 60 = 61.00.
            const double cost = cents(1 + random_.unit() * 120);
            // The markup is at least 1.3 times the cost: 61.00 with a draw of 0.5 is multiplied by
            // 1.8 and gives 109.80.
            entry.price = cents(cost * (1.3 + random_.unit()));
            item.row({entry.code, entry.name, entry.description, QString::fromUtf8(random_.pick(kItemUnits)), cost,
                      entry.price, random_.chance(0.05) ? QStringLiteral("No") : QStringLiteral("Yes")});
            // The opening stock, and now and then a later correction.
            const int bookings = random_.chance(0.5) ? 2 : 1;
            for (int booking = 0; booking < bookings; ++booking) {
                // With the count equal to the number of days, dayOf() adds the drawn index
                // unchanged, which makes this a random day of the decade.
                const QDate day = dayOf(random_.below(kDecadeDays), kDecadeDays);
                order.row({poNumber, stored(day), QStringLiteral("Filled"), QStringLiteral("Yes")});
                // The first booking brings in 100 to 2000 pieces; a second one lies between -20
                // and 200 and so may take some out. The cast makes the value a double, like the
                // quantities on document lines.
                line.row({lineId++, poNumber, entry.code, entry.name, entry.description, cost,
                          static_cast<double>(booking == 0 ? random_.between(100, 2000) : random_.between(-20, 200)),
                          QStringLiteral("Filled")});
                --poNumber;
            }
            // Inactive items are kept as well, so document lines may name one.
            items_.append(entry);
        }
    }

    void writeServices() {
        BulkInsert insert(db_, "tblServices",
                          {"serviceID", "serviceName", "serviceDescription", "unit", "unitPrice", "unitCost", "active"});
        for (int index = 0; index < size_.services; ++index) {
            CatalogueEntry entry;
            entry.code = QStringLiteral("SV-%1").arg(index + 1, 3, 10, QLatin1Char('0'));
            entry.name = QString::fromUtf8(random_.pick(kServiceNames)) + ' ' + QString::number(index + 1);
            entry.description = QString::fromUtf8(random_.pick(kLineComments));
            // A draw of 0.4 gives 25 + 50 = 75.00, and the cost stored below is then 45.00.
            entry.price = cents(25 + random_.unit() * 125);
            insert.row({entry.code, entry.name, entry.description, QString::fromUtf8(random_.pick(kServiceUnits)),
                        entry.price, cents(entry.price * 0.6),
                        random_.chance(0.05) ? QStringLiteral("No") : QStringLiteral("Yes")});
            // As with items, a service marked inactive can still turn up on lines and jobs.
            services_.append(entry);
        }
    }

    // A line before it belongs to a document. At most one of the two codes is set; a free line has
    // neither.
    struct Line {
        QString itemCode, serviceCode, description, comments;
        double price = 0, quantity = 0, discount = 0;
    };

    Line randomLine() {
        Line line;
        // One draw picks the kind by cut points: below 0.55 an item, from there to 0.9 a service,
        // and the remaining tenth a free line. The first two index into the catalogue lists, which
        // therefore must not be empty.
        const double kind = random_.unit();
        if (kind < 0.55) {
            const CatalogueEntry& item = items_[random_.below(static_cast<int>(items_.size()))];
            line.itemCode = item.code;
            line.description = item.name;
            line.price = item.price;
            line.quantity = random_.between(1, 12);
        } else if (kind < 0.9) {
            const CatalogueEntry& service = services_[random_.below(static_cast<int>(services_.size()))];
            line.serviceCode = service.code;
            line.description = service.name;
            line.price = service.price;
            // Services are counted in halves, from 0.5 to 8.
            line.quantity = random_.between(1, 16) * 0.5;
        } else {
            line.description = QString::fromUtf8(random_.pick(kFreeLines));
            line.price = cents(5 + random_.unit() * 60);
            line.quantity = 1;
        }
        line.comments = QString::fromUtf8(random_.pick(kLineComments));
        // The discount is a sum of money for the whole line, a tenth of price times quantity: 3 at
        // 40.00 give 12.00.
        if (random_.chance(0.1)) line.discount = cents(line.price * line.quantity * 0.1);
        return line;
    }

    // Worked out as the program works out a line.
    static platform::Decimal amountWithTax(const Line& line, double rate) {
        // Only the numbers are copied over; the codes and texts stay behind.
        app::documents::DocumentLine worked;
        worked.price = line.price;
        worked.quantity = line.quantity;
        worked.discount = line.discount;
        worked.taxRate = rate;
        return app::documents::lineTotal(worked);
    }

    // Statuses and customers first: estimates and projects name the invoices they became.
    void planInvoices() {
        const int count = size_.invoices;
        invoiceCustomer_.resize(count);
        invoiceStatus_.resize(count);
        // 0 means that no estimate, or below no project, has claimed the invoice.
        fromEstimate_.fill(0, count);
        fromProject_.fill(0, count);
        for (int index = 0; index < count; ++index) {
            invoiceCustomer_[index] = randomCustomer();
            const double draw = random_.unit();
            // The last 3 in 100 invoices count as recent and stay open; of 1000 these are the
            // indexes from 970 on.
            const bool recent = index >= count - count * 3 / 100;
            // For the older ones the draw leaves 5 in 100 open and makes 2 in 100 void; the others
            // are paid. The stored pointers refer to string literals, which live as long as the
            // program.
            invoiceStatus_[index] = recent || draw < 0.05 ? "Open" : draw < 0.07 ? "Void" : "Paid";
        }
    }

    int invoiceNear(int index, int count) {
        // Maps a position among `count` documents to the same relative position among the
        // invoices, then moves up to 20 further on. Index 500 of 1000 with 4000 invoices gives
        // 2000 to 2020, so the dates stay close. The product is formed in long long because it
        // could overflow an int.
        const int near = static_cast<int>(static_cast<long long>(index) * size_.invoices / count) + random_.between(0, 20);
        // Near the end the extra steps could pass the last invoice, so the index stops there.
        return std::min(near, size_.invoices - 1);
    }

    void writeEstimates() {
        BulkInsert header(db_, "tblEstimates",
                          {"estimateNumber", "estimateDate", "customerID", "terms", "status", "active"});
        BulkInsert lines(db_, "tblEstimateItems",
                         {"lineID", "estimateNumber", "itemID", "serviceID", "description", "price", "quantity",
                          "discount", "comments", "primaryTax"});
        // Drawn for all estimates beforehand, so that the lines add up to exactly
        // size_.estimateLines.
        const QVector<int> counts = lineCounts(random_, size_.estimates, size_.estimateLines);
        int lineId = 1;
        for (int index = 0; index < size_.estimates; ++index) {
            const int number = kFirstNumber + index;
            const int customerId = randomCustomer();
            const Customer& customer = customers_[customerId];
            const double draw = random_.unit();
            // The newest 300 are open whatever the draw says; with 300 or fewer estimates, that is
            // all of them.
            const bool recent = index >= size_.estimates - 300;
            // For the older ones the cut points give 25 in 100 open, 10 void and 65 invoiced.
            const char* status = recent || draw < 0.25 ? "Open" : draw < 0.35 ? "Void" : "Invoiced";
            if (qstrcmp(status, "Invoiced") == 0) {
                const int invoice = invoiceNear(index, size_.estimates);
                // Several estimates can land on one invoice, which has room for a single link, so
                // the first one keeps it.
                if (fromEstimate_[invoice] == 0) fromEstimate_[invoice] = number;
            }
            header.row({number, stored(dayOf(index, size_.estimates)), customerId, customer.terms,
                        QString::fromUtf8(status), QStringLiteral("Yes")});
            for (int n = 0; n < counts[index]; ++n) {
                const Line line = randomLine();
                // A missing code is stored as NULL, not as an empty text. The tax rate is the
                // customer's, the same on each line of the estimate.
                lines.row({lineId++, number, nullableText(line.itemCode), nullableText(line.serviceCode),
                           line.description, line.price, line.quantity, line.discount, line.comments,
                           customer.taxRate});
            }
        }
    }

    void writeProjects() {
        BulkInsert project(db_, "tblProjects",
                           {"projectID", "customerID", "projectDate", "toInvoice", "active", "status"});
        BulkInsert job(db_, "tblProjectJobs",
                       {"jobID", "projectID", "serviceID", "description", "comments", "billingRate"});
        BulkInsert period(db_, "tblProjectPeriods",
                          {"periodID", "jobID", "startDate", "startTime", "endDate", "endTime"});
        const QVector<int> counts = lineCounts(random_, size_.projects, size_.jobs);
        int jobId = 1;
        int periodId = 1;
        for (int index = 0; index < size_.projects; ++index) {
            const int id = kFirstNumber + index;
            const QDate day = dayOf(index, size_.projects);
            // The newest 100 projects are open without a draw, since the test stops at its first
            // true part; of the others about 1 in 20 is.
            const bool open = index >= size_.projects - 100 || random_.chance(0.05);
            // Stays invalid for an open project and is then stored as NULL.
            QVariant toInvoice;
            if (!open) {
                const int invoice = invoiceNear(index, size_.projects);
                toInvoice = kFirstNumber + invoice;
                // The project always names its invoice, but the invoice names just the first
                // project that reached it.
                if (fromProject_[invoice] == 0) fromProject_[invoice] = id;
            }
            project.row({id, randomCustomer(), stored(day), toInvoice, QStringLiteral("Yes"),
                         open ? QStringLiteral("Open") : QStringLiteral("Invoiced")});
            // Seconds since the epoch for eight in the morning, local time. It runs on through all
            // jobs of the project.
            double moment = QDateTime(day, QTime(8, 0)).toSecsSinceEpoch();
            for (int n = 0; n < counts[index]; ++n) {
                const CatalogueEntry& service = services_[random_.below(static_cast<int>(services_.size()))];
                job.row({jobId, id, service.code, service.name, QString::fromUtf8(random_.pick(kLineComments)),
                         service.price});
                for (int periods = random_.between(1, 4); periods > 0; --periods) {
                    // Periods last 1 to 12 half hours, which is 1800 to 21600 seconds.
                    const double end = moment + random_.between(1, 12) * 1800.0;
                    const QDateTime start = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(moment));
                    const QDateTime stop = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(end));
                    // The date columns take midnight of the day and the time columns the full
                    // moment in seconds. The end has its own date because a period may run past
                    // midnight.
                    period.row({periodId++, jobId, stored(start.date()), moment, stored(stop.date()), end});
                    // The next period starts 24 hours after this one ended, so periods of a
                    // project cannot overlap, even between jobs. One from 8:00 to 10:00 is
                    // followed by one that starts at 10:00 the next day, barring a clock change.
                    moment = end + 86400;
                }
                ++jobId;
            }
        }
    }

    void writeInvoices() {
        BulkInsert header(db_, "tblInvoices",
                          {"invoiceNumber", "poNumber", "invoiceDate", "customerID", "terms", "status", "fromEstimate",
                           "active", "fromProject"});
        BulkInsert lines(db_, "tblInvoiceItems",
                         {"lineID", "invoiceNumber", "itemID", "serviceID", "description", "price", "quantity",
                          "discount", "comments", "primaryTax", "status"});
        // As with estimates, the counts are fixed first so that the lines total
        // size_.invoiceLines.
        const QVector<int> counts = lineCounts(random_, size_.invoices, size_.invoiceLines);
        invoiceCents_.resize(size_.invoices);
        int lineId = 1;
        for (int index = 0; index < size_.invoices; ++index) {
            const int number = kFirstNumber + index;
            const Customer& customer = customers_[invoiceCustomer_[index]];
            const QString status = QString::fromUtf8(invoiceStatus_[index]);
            const QVariant poNumber = random_.chance(0.3) ? QVariant(QString::number(random_.between(1000, 99999)))
                                                          : QVariant(QString());
            // Here the links noted by writeEstimates() and writeProjects() reach the database; 0
            // becomes NULL.
            header.row({number, poNumber, stored(dayOf(index, size_.invoices)), invoiceCustomer_[index],
                        customer.terms, status, fromEstimate_[index] ? QVariant(fromEstimate_[index]) : QVariant(),
                        QStringLiteral("Yes"), fromProject_[index] ? QVariant(fromProject_[index]) : QVariant()});
            platform::Decimal total;
            for (int n = 0; n < counts[index]; ++n) {
                const Line line = randomLine();
                // Uses the same rate that the row below stores, so the total matches what can be
                // worked out from the stored lines.
                total += amountWithTax(line, customer.taxRate);
                lines.row({lineId++, number, nullableText(line.itemCode), nullableText(line.serviceCode),
                           line.description, line.price, line.quantity, line.discount, line.comments,
                           customer.taxRate, status});
            }
            // What the program's rule pays in full: the exact total rounded to the cent.
            invoiceCents_[index] = total.cents().value();
        }
    }

    // Every Paid invoice paid in full by one payment or a few, some open ones in part; in the order
    // the invoices came in.
    void writePayments() {
        // Chosen before the loop, because a fixed number is drawn from all open invoices together.
        const QVector<bool> partPaid = choosePartPaidOpen();
        BulkInsert insert(db_, "tblPayments",
                          {"paymentID", "invoiceNumber", "paymentDate", "paymentAmount", "paymentType", "paymentCheck",
                           "paymentCredit", "paymentCreditExp"});
        int paymentId = 1;
        for (int index = 0; index < size_.invoices; ++index) {
            const long long owed = invoiceCents_[index];
            QVector<long long> amounts;
            // Four in five paid invoices are settled at once, the others in two or three payments.
            // Void invoices, and open ones that were not chosen, keep an empty list and get no
            // payment.
            if (qstrcmp(invoiceStatus_[index], "Paid") == 0)
                amounts = instalments(owed, random_.chance(0.8) ? 1 : random_.between(2, 3));
            else if (partPaid[index] && owed > 1)  // half of a cent or more falls short of it
                amounts = {owed / 2};
            QDate day = dayOf(index, size_.invoices);
            for (const long long amount : amounts) {
                // Counted from the payment before, and for the first from the invoice date, so
                // payments never precede their invoice. Payment ids follow the order of invoices,
                // not of these days.
                day = day.addDays(random_.between(0, 45));
                writePayment(insert, paymentId++, kFirstNumber + index, day, amount);
            }
        }
    }

    void writePayment(BulkInsert& insert, int paymentId, int invoiceNumber, const QDate& day, long long cents) {
        const char* const types[] = {"Cash", "Check", "Credit"};
        const QString type = QString::fromUtf8(random_.pick(types));
        // A check number goes with "Check", four digits and an expiry with "Credit"; the other
        // cases are NULL. Both branches are wrapped in QVariant because the conditional operator
        // needs one common type.
        insert.row({paymentId, invoiceNumber, stored(day), storedCents(cents), type,
                    type == "Check" ? QVariant(QString::number(random_.between(100, 9999))) : QVariant(),
                    type == "Credit" ? QVariant(QStringLiteral("%1").arg(random_.below(10000), 4, 10, QLatin1Char('0')))
                                     : QVariant(),
                    type == "Credit" ? QVariant(QStringLiteral("%1/%2").arg(random_.between(1, 12), 2, 10, QLatin1Char('0'))
                                                    .arg(random_.between(15, 30)))
                                     : QVariant()});
    }

    // size_.partPaidOpen of the open invoices, drawn at random; true by invoice index.
    QVector<bool> choosePartPaidOpen() {
        QVector<int> open;
        for (int index = 0; index < size_.invoices; ++index)
            if (qstrcmp(invoiceStatus_[index], "Open") == 0) open.append(index);
        // Taking the first entries of a shuffled list gives distinct invoices without drawing any
        // of them twice.
        shuffle(open);
        QVector<bool> chosen(size_.invoices, false);
        // When there are fewer open invoices than asked for, all of them are chosen.
        for (qsizetype n = 0; n < std::min<qsizetype>(open.size(), size_.partPaidOpen); ++n) chosen[open[n]] = true;
        return chosen;
    }

    // `cents` in `parts` payments of a cent or more (fewer payments when there are fewer cents): each
    // but the last a share of what remains, the last the rest, so that they add up to it exactly.
    QVector<long long> instalments(long long cents, int parts) {
        QVector<long long> amounts;
        long long remaining = cents;
        // Never more parts than cents, so that a cent is left for each. An amount of 0 or less
        // skips the loop and the last step, and gives no payments.
        for (long long left = std::min<long long>(parts, cents); left > 1; --left) {
            // Takes 20 to 60 percent of the rest, but at least one cent, and leaves one for each
            // part still to come. 10000 cents in three parts with draws of 40 and 50 become 4000,
            // 3000 and 3000. With 3 cents in three parts the bounds force 1, 1 and 1. The upper
            // bound cannot fall below 1, because `remaining` never drops under `left`.
            const long long share = std::clamp(remaining * random_.between(20, 60) / 100, 1LL, remaining - (left - 1));
            amounts.append(share);
            remaining -= share;
        }
        if (remaining > 0) amounts.append(remaining);
        return amounts;
    }

    void shuffle(QVector<int>& values) {
        // Works from the end and swaps each place with one at or before it, which makes all orders
        // equally likely when the draws are even. The size is signed, so an empty list starts at
        // -1 and the loop does not run.
        for (qsizetype n = values.size() - 1; n > 0; --n) std::swap(values[n], values[random_.below(static_cast<int>(n + 1))]);
    }

    // An invalid QVariant is what BulkInsert::row() stores as NULL.
    static QVariant nullableText(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

    // Borrowed: writeBusyDecade() opens and closes it.
    sqlite3* db_;
    Random random_;
    BusyDecadeSize size_;
    QVector<Customer> customers_;  // by customerID
    QVector<CatalogueEntry> items_;
    QVector<CatalogueEntry> services_;
    // This list and the four after it are indexed by invoice position; the invoice number is
    // kFirstNumber plus that index.
    QVector<int> invoiceCustomer_;
    QVector<const char*> invoiceStatus_;
    QVector<int> fromEstimate_;
    QVector<int> fromProject_;
    QVector<long long> invoiceCents_;  // each invoice's exact total rounded to the cent
};

void createCompany() {
    // Answers for the fields of the first-run form by name. The numbering fields get kFirstNumber,
    // the same base that the Writer counts its documents from; a field not named here is empty.
    const app::FormText form = [](const QString& field) -> QString {
        if (field.startsWith("txtInvoice") || field.startsWith("txtEstimate") || field.startsWith("txtProject") ||
            field == "txtPO")
            return QString::number(kFirstNumber);
        if (field == "txtCompany") return QStringLiteral("Harbour & Sons' Trading Café");
        if (field == "txtCity") return QStringLiteral("Coeur d'Alene");
        if (field == "txtState") return QStringLiteral("ID");
        if (field == "txtRate") return QStringLiteral("65");
        return {};
    };
    const QDateTime created(kFirstDay, QTime(9, 0));
    if (!app::createCompanyDatabase(db::schemaStatements(), app::defaultRows(form, created, kFirstDay)))
        throw std::runtime_error("first-run creation failed");
}

}  // namespace

void writeBusyDecade(std::uint64_t seed, const BusyDecadeSize& size) {
    // Has to come first: the open below does not ask SQLite to create a file, so a missing
    // database is an error.
    createCompany();
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(db::databaseFilePath());
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    try {
        // Takes the write lock at once, so a conflict shows here and not at the first insert. A
        // single transaction also spares a sync to disk per row.
        executeOrThrow(db, "begin immediate");
        Writer(db, seed, size).writeAll();
        executeOrThrow(db, "commit");
    } catch (...) {
        // Closing without a commit rolls the transaction back, which leaves the database as
        // createCompany() made it.
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
}

}  // namespace bench
