// A register step's failure marked with its step keeps what the caller
// branches on: its code, the engine's state, the platform's words and
// whether the database itself failed (a full disk, a locked or damaged
// file, a lost server) or only refused a row.

#include "common/birthregister/registersql.h"

#include <gtest/gtest.h>

namespace {

data::Error fileFailure(const char *state, const char *text)
{
    data::Error e(data::BackEndError, QString::fromUtf8(text), QString::fromUtf8(state));
    e.setMessage({QStringLiteral("Greška"), QStringLiteral("Disk je pun.")});
    e.setDatabaseFailure();
    return e;
}

TEST(RegisterFailedStep, KeepsTheErrorWholeBehindTheStepsMark)
{
    const struct
    {
        const char *name;
        data::Error error;
        bool databaseFailure;
    } cases[] = {
        {"a full disk", fileFailure("13", "database or disk is full"), true},
        {"a locked file", fileFailure("5", "database is locked"), true},
        {"the server's connection gone", data::Error(data::ConnectionLost, QStringLiteral("server closed"), QStringLiteral("08006")), true},
        {"a damaged file", data::Error(data::DatabaseDamaged, QStringLiteral("malformed"), QStringLiteral("11")), true},
        {"a refused row", data::Error(data::DuplicateKey, QStringLiteral("UNIQUE failed"), QStringLiteral("23000")), false},
        {"a refused statement", data::Error(data::BackEndError, QStringLiteral("refused"), QStringLiteral("1")), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const data::Result r = common::birthregister::internal::failed(data::Result(c.error), QStringLiteral("#Z "));
        EXPECT_EQ(r.code(), c.error.code());
        EXPECT_EQ(r.text(), QStringLiteral("#Z ") + c.error.text());
        EXPECT_EQ(r.error().sqlState(), c.error.sqlState());
        EXPECT_EQ(r.error().hasMessage(), c.error.hasMessage());
        if (c.error.hasMessage())
            EXPECT_EQ(r.error().message().text, c.error.message().text);
        EXPECT_EQ(r.error().isDatabaseFailure(), c.databaseFailure);
    }
}

} // namespace
