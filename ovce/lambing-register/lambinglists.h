#pragma once
// The lists of the lambing register and what they start: the lambings of the
// organisation and of one dam, a ram's services, the ram pickers, the
// register's book entry with its period dialog, the duplicate lamb
// identifiers and the prints of a ram's services.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui {
class ListDeclaration;
class ProcedureRegistry;
}

namespace ovce {

class Ovce;

void registerLambingLists(ui::ProcedureRegistry &registry);

// BrowseJagnjenja's declaration: the lambings of the organisation.
ui::ListDeclaration lambingsList();

// The pairs (dam, lamb identifier) of the identifiers of at least 8
// characters that more than one lambing of the period carries: every row
// carrying them, whatever its day, one pair per dam, by dam.
QList<QPair<QString, QString>> duplicateLambIds(data::Session &session, qint32 from, qint32 to, QString *error = nullptr);

// The services of the ram `ram` (the lambing rows he sired), as
// "PRIPUSTI ZA OVNA" with its count, or as the book "KNJIGA PRIPUSTA ZA OVNA"
// with its certification; `query` is the list's query (the first only).
std::unique_ptr<report::ViewReport> servicesPrint(data::Session &session, const Ovce &ram, bool book,
                                                  const QString &query = QString());

} // namespace ovce
