#pragma once
// The list-format manager: the user's column arrangements (order, widths,
// hidden columns) of a list, kept per program, procedure, user and list
// control in the table FORMATS of the local file "Formats.FDB" of the data
// folder (listformats.dict), read and written through the session's table
// manager like every local file. Layout 1 is the list's
// own last layout; sort order n (counting from 1) has layout n + 1, named
// "SortOrder<n>"; the formats the user saves under a name of his own follow
// from 100 on and are offered in the list's pop-up menu.

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

class QHeaderView;

namespace data { class Session; }

namespace ui {

class ListFormatManager
{
public:
    struct Format
    {
        int id = 0;
        QString name;
    };
    static constexpr int kOwnLayout = 1;
    static constexpr int kFirstUserFormat = 100;

    // Without a session the formats are kept in memory only.
    ListFormatManager(data::Session *session, const QString &program, const QString &procedure,
                      const QString &control = QStringLiteral("list"));
    ~ListFormatManager();
    ListFormatManager(const ListFormatManager &) = delete;
    ListFormatManager &operator=(const ListFormatManager &) = delete;

    // The layout number of sort order `order` (1-based); beyond the count, the first order's.
    static int orderLayout(int order, int orderCount);
    static QString orderLayoutName(int order) { return QStringLiteral("SortOrder%1").arg(order); }

    // The stored layout text; empty when none is stored.
    QString layout(int id) const;
    bool store(int id, const QString &name, const QString &layout);
    bool remove(int id);
    // The user's named formats, by name.
    QList<Format> userFormats() const;
    // Stores a named format (replacing one of the same name); its id, or 0 on failure.
    int saveUserFormat(const QString &name, const QString &layout);

    // The arrangement of a grid's columns as text, and back.
    static QString layoutOf(const QHeaderView &header);
    static bool apply(QHeaderView &header, const QString &layout);

    // Why the last read or write failed.
    QString errorText() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
