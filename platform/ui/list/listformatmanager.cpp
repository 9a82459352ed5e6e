/*
 * Stores and restores column layouts, in the FORMATS table when it can be opened and otherwise in
 * a map that lives as long as the manager. Table access goes through the session's single FORMATS
 * record buffer: keyed() writes the key there, fetch() reads the row over it, and the callers then
 * take or change its fields. That makes the order of these steps matter. layoutOf and apply are
 * independent of the storage and only translate between a header and its text.
 */
#include "listformatmanager.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include "uilist_dict/tables/FORMATS.h"

#include <QtCore/QMap>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace ui {

using uilist::FORMATS;

struct ListFormatManager::Private
{
    data::Session *session = nullptr;
    QString program, procedure, user, control;
    QMap<int, QPair<QString, QString>> memory;   // without the file: id -> (name, layout)
    // Mutable, as the const readers also open the table and note failures.
    mutable QString error;
    mutable bool opened = false;

    // The format table, opened (and made when missing) on first use; nullptr
    // without a session or when the file cannot be opened.
    data::TableAccess *table() const
    {
        // A null return sends the callers to `memory`. After a failed open `opened` stays false,
        // so the next call tries again.
        if (!session)
            return nullptr;
        data::TableAccess &access = session->access<FORMATS>();
        if (!opened) {
            if (data::Result r = access.open(); !r) {
                error = r.text();
                return nullptr;
            }
            opened = true;
        }
        return &access;
    }

    // The buffer with the list's key and format `id`.
    FORMATS &keyed(int id) const
    {
        FORMATS &row = session->record<FORMATS>();
        row.APPNAME = program;
        row.PROCID = procedure;
        row.USERID = user;
        row.CTRLID = control;
        row.FORMATID = id;
        return row;
    }

    // Reads format `id` of the list into the buffer: success, RecordNotFound,
    // or the failure (noted).
    data::Result fetch(data::TableAccess &access, int id) const
    {
        keyed(id);
        data::Result r = access.fetch(FORMATS::Key::Po_Formatu);
        // A missing row is an ordinary answer, so it is not noted as an error.
        if (!r && r.code() != data::RecordNotFound)
            error = r.text();
        return r;
    }

    // Notes why a write failed; whether it did.
    bool failed(const data::Result &r) const
    {
        if (!r)
            error = r.text();
        return !r;
    }
};

ListFormatManager::ListFormatManager(data::Session *session, const QString &program, const QString &procedure,
                                     const QString &control)
    : d(std::make_unique<Private>())
{
    d->session = session;
    d->program = program;
    d->procedure = procedure;
    d->control = control;
    // Read once: the manager keeps to this user even if the name in AppState changes later.
    d->user = AppState::instance().userName();
}

ListFormatManager::~ListFormatManager()
{
    // The session is used here, so it must outlive the manager.
    if (d->opened)
        d->session->access<FORMATS>().close();
}

int ListFormatManager::orderLayout(int order, int orderCount)
{
    // With 5 orders, order 3 gives layout 4, while 0 or 7 falls back to 2. Layout 1 is never
    // returned, as it is the list's own.
    return order >= 1 && order <= orderCount ? order + 1 : 2;
}

QString ListFormatManager::layout(int id) const
{
    data::TableAccess *t = d->table();
    if (!t)
        return d->memory.value(id).second;
    return d->fetch(*t, id) ? d->session->record<FORMATS>().FORMAT : QString();
}

bool ListFormatManager::store(int id, const QString &name, const QString &layout)
{
    data::TableAccess *t = d->table();
    if (!t) {
        d->memory.insert(id, {name, layout});
        return true;
    }
    // The fetch decides between update and insert. Any failure other than a missing row stops
    // here, so that an unreadable row is not taken for a new one.
    const data::Result found = d->fetch(*t, id);
    if (!found && found.code() != data::RecordNotFound)
        return false;
    const bool stored = bool(found);
    FORMATS &row = d->session->record<FORMATS>();
    if (!stored) {
        // A new row starts from a cleared buffer, so its key has to be written again before the
        // insert.
        t->clearBuffer();
        d->keyed(id);
    }
    row.FORMATNAME = name;
    row.FLAG = 0;
    row.FORMAT = layout;
    return !d->failed(stored ? t->update() : t->insert());
}

bool ListFormatManager::remove(int id)
{
    data::TableAccess *t = d->table();
    if (!t)
        return d->memory.remove(id) > 0;
    // The row is fetched first to make it the current one; a format that does not exist gives
    // false with no error noted.
    return d->fetch(*t, id) && !d->failed(t->remove());
}

QList<ListFormatManager::Format> ListFormatManager::userFormats() const
{
    QList<Format> out;
    data::TableAccess *t = d->table();
    if (!t) {
        for (auto it = d->memory.constBegin(); it != d->memory.constEnd(); ++it)
            if (it.key() >= kFirstUserFormat)
                out.append({it.key(), it.value().first});
    } else {
        // The list's own rows (the first four key components fixed), from the first user format on.
        d->keyed(kFirstUserFormat);
        data::Result r = t->seek(FORMATS::Key::Po_Formatu, 4);
        const FORMATS &row = d->session->record<FORMATS>();
        // Each next() refills the buffer that `row` refers to. If the seek fails, the loop is not
        // entered and `r` keeps the reason for the check below.
        while (r && (r = t->next()))
            out.append({int(row.FORMATID), row.FORMATNAME});
        // RecordNotFound is the normal end of the rows; after another failure the formats read so
        // far are still returned.
        if (r.code() != data::RecordNotFound)
            d->error = r.text();
    }
    std::sort(out.begin(), out.end(), [](const Format &a, const Format &b) { return a.name < b.name; });
    return out;
}

int ListFormatManager::saveUserFormat(const QString &name, const QString &layout)
{
    int id = kFirstUserFormat;
    for (const Format &f : userFormats()) {
        // A name differing only in case counts as the same format: its id is kept and the new
        // spelling stored.
        if (f.name.compare(name, Qt::CaseInsensitive) == 0) {
            id = f.id;
            break;
        }
        // The list comes sorted by name, not id, so the highest id is tracked: 104 then 100 gives
        // 105. Gaps are not reused, and the first format gets 100.
        id = qMax(id, f.id + 1);
    }
    return store(id, name, layout) ? id : 0;
}

QString ListFormatManager::layoutOf(const QHeaderView &header)
{
    // One part per column in visual order, "logical:width" with ":h" when hidden. Column 2 first
    // at 120, then 0 at 80, then 1 hidden gives "2:120;0:80;1:0:h", since Qt reports size 0 for a
    // hidden section.
    QStringList parts;
    for (int v = 0; v < header.count(); ++v) {
        const int l = header.logicalIndex(v);
        parts << QStringLiteral("%1:%2%3").arg(l).arg(header.sectionSize(l)).arg(header.isSectionHidden(l) ? QStringLiteral(":h") : QString());
    }
    return parts.join(u';');
}

bool ListFormatManager::apply(QHeaderView &header, const QString &layout)
{
    if (layout.isEmpty())
        return false;
    const QStringList parts = layout.split(u';', Qt::SkipEmptyParts);
    int visual = 0;
    for (const QString &part : parts) {
        const QStringList f = part.split(u':');
        bool ok = false;
        const int logical = f.value(0).toInt(&ok);
        // Parts for columns the list no longer has are skipped without using up a visual position.
        if (!ok || logical < 0 || logical >= header.count())
            continue;
        // The visual index is asked anew each time because every move shifts other sections.
        // Columns the layout doesn't name end up after the named ones.
        header.moveSection(header.visualIndex(logical), visual++);
        const int width = f.value(1).toInt(&ok);
        // A hidden column was saved with width 0; skipping that keeps its present width for when
        // it is shown again.
        if (ok && width > 0)
            header.resizeSection(logical, width);
        // Set both ways, so a column hidden by an earlier layout reappears.
        header.setSectionHidden(logical, f.value(2) == QLatin1String("h"));
    }
    return true;
}

QString ListFormatManager::errorText() const { return d->error; }

} // namespace ui
