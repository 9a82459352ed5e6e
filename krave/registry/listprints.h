#pragma once
// The registry's plain list prints: re-tagged animals (IspisRemarkiranih),
// pens (IspisBoksova), the animals of a pen (IspisGrlaBoks) and holding
// identifiers (IspisSpiskaHidova), each in the order chosen in "Select the
// Order".

#include "platform/ui/reportui/orderdialog.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <optional>

class QWidget;

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace krave {

// "Select the Order", shared by every report.
using reportui::chooseOrder;

class ListPrint
{
public:
    enum class Kind { Retagged, Pens, PenAnimals, Holdings };

    // The orders each print offers ("PO PRVOM CSu" ...; pens have none).
    static QStringList orders(Kind kind);

    // `order`: one of orders(kind) (compared in upper case); `query`: the
    // list's query text (holdings and pen animals); `today` dates the ages.
    ListPrint(data::Session &session, Kind kind, const QString &order, const QString &query = QString(),
              qint32 today = 0);
    ~ListPrint();
    ListPrint(const ListPrint &) = delete;
    ListPrint &operator=(const ListPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
