#pragma once
// A save whose answer the lost PostgreSQL connection took while the server
// stored it (the commit went through, the reply did not). The loss is made by
// a trigger on the form's table that has another connection store the row
// (through dblink) and then ends its own session, as a server restart between
// the commit and its answer would. The forms of common/ and of the families
// that write in a transaction of their own are tested with it (PostgreSQL only).

#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace lostanswertest {

// A statement run on `admin`'s connection as it is written (a function's
// body keeps its colons).
inline bool raw(data::Session &admin, const QString &sql)
{
    return bool(admin.connection().exec(sql));
}

// Whether the server gives dblink, the other connection that stores the row
// (the server's contrib modules hold it); made once in the database.
inline bool hasDblink(data::Session &admin)
{
    // Another test program making it at the same moment refuses the second
    // maker once: the next try finds it made.
    for (int attempt = 0; attempt < 2; ++attempt)
        if (raw(admin, QStringLiteral("CREATE EXTENSION IF NOT EXISTS dblink SCHEMA public")))
            return true;
    return data::scalar(admin, QStringLiteral("SELECT COUNT(*) FROM pg_extension WHERE extname = 'dblink'")).toInt() > 0;
}

// The next insert into `table` (its SQL name, schema first) is stored by
// another connection, and the inserting connection ends before its answer
// comes.
inline bool storeThenCutOff(data::Session &admin, const QString &table)
{
    const QString schema = table.section(u'.', 0, 0);
    QUrl url(qEnvironmentVariable("HERDBOOK_PG_URL"));
    url.setQuery(QStringLiteral("application_name=hb_lost_answer"));
    const QString other = QStringLiteral("'%1'").arg(url.toString().replace(u'\'', QStringLiteral("''")));
    return raw(admin,
               QStringLiteral(
                   "CREATE OR REPLACE FUNCTION %1.hb_lost_answer() RETURNS trigger AS $body$ BEGIN "
                   "IF current_setting('application_name') <> 'hb_lost_answer' THEN "
                   "PERFORM public.dblink_exec(%2, format('INSERT INTO %I.%I SELECT * FROM json_populate_record(CAST(NULL AS %I.%I), %L)', "
                   "TG_TABLE_SCHEMA, TG_TABLE_NAME, TG_TABLE_SCHEMA, TG_TABLE_NAME, CAST(row_to_json(NEW) AS text))); "
                   "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); END IF; RETURN NEW; END $body$ "
                   "LANGUAGE plpgsql")
                   .arg(schema, other))
           && raw(admin, QStringLiteral("CREATE TRIGGER hb_lost_answer BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                        "%2.hb_lost_answer()")
                             .arg(table, schema));
}

// Inserts into `table` are answered again.
inline bool allowAgain(data::Session &admin, const QString &table)
{
    return raw(admin, QStringLiteral("DROP TRIGGER IF EXISTS hb_lost_answer ON %1").arg(table));
}

// The next update of `table` (its SQL name, schema first) ends the updating
// connection before it runs: a change the test stored beforehand stands as the
// server would have stored it, its answer lost.
inline bool cutOffAtUpdate(data::Session &admin, const QString &table)
{
    const QString schema = table.section(u'.', 0, 0);
    return raw(admin, QStringLiteral("CREATE OR REPLACE FUNCTION %1.hb_cut_change() RETURNS trigger AS "
                                     "$body$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
                                     "PERFORM pg_sleep(5); RETURN NULL; END $body$ LANGUAGE plpgsql")
                          .arg(schema))
           && raw(admin, QStringLiteral("CREATE TRIGGER hb_cut_change BEFORE UPDATE ON %1 FOR EACH STATEMENT "
                                        "EXECUTE FUNCTION %2.hb_cut_change()")
                             .arg(table, schema));
}

// Updates of `table` run again.
inline bool updatesAgain(data::Session &admin, const QString &table)
{
    return raw(admin, QStringLiteral("DROP TRIGGER IF EXISTS hb_cut_change ON %1").arg(table));
}

// What a save found stored on the connection made again tells.
inline QString foundStored(data::Session &session)
{
    return QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis čuvan. Veza je ponovo uspostavljena i "
                          "zapis je sačuvan.")
        .arg(session.connection().place());
}

// What a deletion found carried out on the connection made again tells.
inline QString foundDeleted(data::Session &session)
{
    return QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis brisan. Veza je ponovo uspostavljena i "
                          "zapis je obrisan.")
        .arg(session.connection().place());
}

} // namespace lostanswertest
