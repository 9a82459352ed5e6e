// Ovce's administration: the schema step that widens the sheep register's
// class column on a database an older program made, on both engines, and the
// password change on a throwaway login of the PostgreSQL test server.

#include "loginpasswordtest.h"
#include "ovce/frame/ovceprocedures.h"
#include "ovce/frame/ovceschemasteps.h"

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/Ovce.h"

#include "common/schema/schemasteps.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

class OvceSchemaStep : public datatest::DatabaseTest
{
protected:
    OvceSchemaStep() : DatabaseTest(ovce::dictionary()) {}

    // The sheep register as an older program made it: every declared column,
    // the class one character wide, no keys.
    void createOldSheepRegister()
    {
        const data::TableDef &t = ovce::Ovce::def();
        data::Connection &conn = session->connection();
        QStringList columns;
        for (int i = 0; i < t.fieldCount; ++i) {
            const QString c = QString::fromUtf8(t.fields[i].column);
            columns << conn.dialect().quote(c) + u' '
                           + (c.compare(u"KL4", Qt::CaseInsensitive) == 0 ? QStringLiteral("varchar(1)")
                                                                           : conn.dialect().columnType(t.fields[i]));
        }
        const data::Result r = conn.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                                             .arg(sheepTable(), columns.join(QLatin1String(", "))));
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    QString sheepTable() const
    {
        const data::TableDef &t = ovce::Ovce::def();
        return session->connection().tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName));
    }

    QStringList classes() { return rows(QStringLiteral("SELECT ACS, KL4 FROM {Ovce} ORDER BY ACS")); }
};

// An older sheep register kept one character of class: the step widens it
// once (the rows as they were), "III" then fits, and a second run finds
// nothing to do. The embedded engine's texts take any width already.
TEST_P(OvceSchemaStep, WidensTheClassOfAnOlderSheepRegisterOnce)
{
    createOldSheepRegister();
    exec(QStringLiteral("INSERT INTO {Ovce} (ACS, KL4) VALUES ('RS1', 'I')"));
    if (isPostgres()) {
        EXPECT_FALSE(session->connection().exec(
            QStringLiteral("INSERT INTO %1 (ACS, KL4) VALUES ('RS2', 'III')").arg(sheepTable())));
    }

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(ovce::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 1);
    EXPECT_EQ(out.applied[0].lines,
              isPostgres() ? QStringList{common::conversionMessage(QStringLiteral("OVCE"), 1, 1)} : QStringList());

    // The register takes a class of three through its table manager.
    ASSERT_TRUE(datatest::insertRow<ovce::Ovce>(*session, [](ovce::Ovce &o) {
        o.ACS = QStringLiteral("RS2");
        o.KL4 = QStringLiteral("III");
    }));
    EXPECT_EQ(classes(), (QStringList{QStringLiteral("RS1|I"), QStringLiteral("RS2|III")}));

    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(ovce::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(classes(), (QStringList{QStringLiteral("RS1|I"), QStringLiteral("RS2|III")}));
}

// A database without the sheep register takes the step without a word and
// without a table: the register is made whole when first opened.
TEST_P(OvceSchemaStep, ANewDatabaseTakesTheStepSilently)
{
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(ovce::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 1);
    EXPECT_TRUE(out.applied[0].lines.isEmpty());
    const data::TableDef &t = ovce::Ovce::def();
    EXPECT_FALSE(session->connection().tableExists(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSchemaStep, HB_ENGINES);

// The password change as Ovce registers it, on a throwaway login of the
// PostgreSQL test server (skipped without one).
class OvceLoginPassword : public uitest::LoginPasswordTest
{
protected:
    void registerProgram(ui::ProcedureRegistry &r) override { ovce::registerProcedures(r); }
    const data::Dictionary &programDictionary() const override { return ovce::dictionary(); }
};

// A quote in the new password is part of it, and the old one stops working.
TEST_F(OvceLoginPassword, APasswordWithAQuoteIsChanged)
{
    const QString fresh = QStringLiteral("ov'ca\"1");
    change(QStringLiteral("staro1"), fresh);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Lozinka je promenjena."));
    EXPECT_TRUE(canLogIn(fresh));
    EXPECT_FALSE(canLogIn(QStringLiteral("staro1")));
}

} // namespace
