#pragma once
// The read-only view of the rows one request period holds in a central table:
// the organisation's rows of the period (viewedPeriod()), their count, the
// query and the prints a program names, and the regional office and breed the
// summaries it starts take.

#include "sentsummaries.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
class Session;
struct TableDef;
}

namespace flock::ereports {

struct ItemColumn
{
    const char *header;
    const char *field;
    const char *picture;
    const char *group = nullptr;   // the header over neighbouring columns
    int width = 0;                 // characters; 0: the picture's
    Qt::Alignment alignment = {};  // 0: numbers and dates right, texts left
};

struct ItemQueryField
{
    const char *field;
    const char *title;
    const char *picture;
};

struct ItemPrint
{
    const char *text;        // "&ISPIS"
    const char *procedure;   // called on the view's session
    bool withQuery = false;  // the view's query is handed to it with the call
};

struct ItemViewDeclaration
{
    QString title;
    const data::TableDef *table = nullptr;
    const char *key = nullptr;   // the key whose first components are the organisation and the period mark
    QString tab;
    // What typing does, on the key's part after the organisation and the
    // period mark (`locatorField`): narrows the list to the rows whose part
    // holds the text, or moves to the first row at or after it.
    ui::LocatorKind locator = ui::LocatorKind::Contains;
    const char *locatorField = nullptr;
    QList<ItemColumn> columns;
    QList<ItemQueryField> query;   // empty: every column
    bool queryInCapitals = false;  // each query item compares its field in capitals
    QList<ItemPrint> prints;
    QString countCaption = QStringLiteral("Ukupno:");
    // The entries of the regional office (two digits, 0 every office) and of the
    // breed: they start from the program's last office and breed and set them.
    bool officeEntry = false;
    QString officeTip = QString();
    bool officeKeepsFocus = false;   // Enter in the office's entry leaves the focus there, not on the list
    bool breedEntry = false;
};

// What a view hands to the print or summary it starts by name, with the call:
// the view's period, office and breed.
struct ViewChoice
{
    RequestPeriod period;
    SummaryChoice choice;
};
// The choice handed with `call`; none handed: the viewed period and the
// program's last office and breed.
ViewChoice viewChoiceOf(const ui::ProcedureCall &call);

ui::ResponseCode runItemView(const ui::ProcedureCall &call, const ItemViewDeclaration &declaration);

} // namespace flock::ereports
