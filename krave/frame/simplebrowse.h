#pragma once
// The small list windows of the administration, over one table: the rows in
// key order, and the buttons that run the list's form with a request (view,
// insert, change, delete) on the chosen row, reading the rows again after it.

#include "simplelist.h"

#include "platform/ui/windowcontroller.h"

namespace krave::Internal {

class SimpleBrowse : public ui::WindowController
{
public:
    SimpleBrowse(const ui::ProcedureCall &call, const QString &formName);

protected:
    // Opens the table and builds the list (the window's content); false ends
    // the procedure.
    virtual bool open() = 0;
    virtual void close() = 0;
    // The rows in key order.
    virtual QList<SimpleList::Row> rows() = 0;
    // Reads the row of `key` into the table's buffer, for the form.
    virtual bool fetch(const QVariant &key) = 0;

    int startup() override;
    void shutdown() override;

    // Makes the list; the window adds the buttons it offers.
    SimpleList *makeList(const QString &title, const QString &tab, const QList<SimpleList::Column> &columns);
    void addRequestButton(const QString &text, ui::RequestCode request);
    void addCloseAndHelp();
    void reload(const QVariant &keep = QVariant());
    void runForm(ui::RequestCode request);
    SimpleList *list() const { return m_list; }

private:
    QString m_formName;
    SimpleList *m_list = nullptr;
    bool m_open = false;
};

} // namespace krave::Internal
