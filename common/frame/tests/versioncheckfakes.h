#pragma once
// The version check's database and check file as a test lays them out: the
// versions listed, the computers blocked, the update requests recorded, and
// the day the check last offered an update. `FakeVersionDatabase` counts its
// openings and can be made unreachable.

#include "common/frame/versioncheck.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <ostream>
#include <string>

namespace versiontest {

// The version database as the test lays it out; counts what the check does.
class FakeVersionDatabase : public common::VersionDatabase
{
public:
    bool reachable = true;
    QList<common::VersionRow> rows;
    QStringList blocked;
    QList<common::UpdateRequest> requests;
    int opens = 0;

    bool open() override
    {
        ++opens;
        return reachable;
    }
    void close() override {}
    QList<common::VersionRow> versions(const QString &program) override
    {
        QList<common::VersionRow> mine;
        for (const common::VersionRow &row : rows) {
            if (row.program == program)
                mine << row;
        }
        return mine;
    }
    bool addRequest(const common::UpdateRequest &request) override
    {
        requests << request;
        return true;
    }
    bool isBlocked(const QString &computer) override { return blocked.contains(computer); }
};

class FakeCheckFile : public common::VersionCheckFile
{
public:
    std::optional<qint32> day = 0;
    std::optional<qint32> lastOffered() override { return day; }
    void setLastOffered(qint32 d) override { day = d; }
};

// A program's start over a version listing: the versions listed, whether
// the update is asked for and the texts of the notes windows shown.
struct ListingCase
{
    const char *name;
    QStringList listed;
    bool asked;
    QStringList notes;
};

inline void PrintTo(const ListingCase &c, std::ostream *os)
{
    *os << c.name;
}

// The name of a listing's case, for INSTANTIATE_TEST_SUITE_P.
template<class Info>
std::string listingName(const Info &info)
{
    return info.param.name;
}

} // namespace versiontest
