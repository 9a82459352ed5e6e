#pragma once
// The parents of the pigs a show line or a commission record prints, read
// by breeder (the pig's own owner when none is written) and tattoo.

#include "platform/data/error.h"

#include <QtCore/QHash>
#include <QtCore/QString>

#include <memory>

namespace data {
class RepeatedStatement;
class Session;
} // namespace data

namespace svinje {

// A parent as the record prints it.
struct ParentRecord
{
    QString tattoo, herdBook, klass;
};

// Reads the parents of the pigs a record prints, one prepared statement.
class ParentLookup
{
public:
    explicit ParentLookup(data::Session &session);
    ~ParentLookup();
    // The parent of `breeder` (the pig's `ownersCode` when empty) and
    // `tattoo`; `written` is the herd-book number written on the pig. Not
    // found: the tattoo and number as written. The herd-book text is cut to
    // `width`.
    ParentRecord find(const QString &breeder, const QString &ownersCode, const QString &tattoo,
                      const QString &written, int width);

    // The parent of breeder `code` and `tattoo` as stored, read every time.
    struct Found
    {
        bool found = false;
        QString tattoo, hb, rb, klass;
        double index = 0;
    };
    Found read(const QString &code, const QString &tattoo);
    // The parent of `breeder` (the pig's `ownersCode` when empty) and
    // `tattoo`, read once a record.
    const Found &parentOf(const QString &breeder, const QString &ownersCode, const QString &tattoo);

    // The first read that failed: a parent not read stands as not found.
    data::Result failure() const { return m_failure; }

private:
    std::unique_ptr<data::RepeatedStatement> m_read;
    data::Result m_failure;
    QHash<QString, Found> m_seen;   // a parent read once per record: many sows share a sire
};

} // namespace svinje
