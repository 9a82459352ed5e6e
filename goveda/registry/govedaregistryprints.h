#pragma once
// The registry's list prints: the animal register of the animal list
// (IspisGrla, six orders), the pens (IspisBoksova) and the animals of a pen
// (IspisGrlaBoks, three orders), each in the order chosen in "Select the
// Order" and, where a list starts it, narrowed by the list's query.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

class QWidget;
namespace data { class Session; }
namespace ui { enum class ResponseCode; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace goveda {

class RegistryPrint
{
public:
    enum class Kind { Animals, Pens, PenAnimals };

    // The orders each print offers (pens have none).
    static QStringList orders(Kind kind);

    // `order`: one of orders(kind) (compared in upper case); `query`: the
    // list's query text; `today` dates the ages. The pen of PenAnimals is the
    // session's BOKSOVI buffer.
    RegistryPrint(data::Session &session, Kind kind, const QString &order, const QString &query = QString(),
                  qint32 today = 0);
    ~RegistryPrint();
    RegistryPrint(const RegistryPrint &) = delete;
    RegistryPrint &operator=(const RegistryPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Runs a print after "Select the Order" (none for pens), with the list's query.
ui::ResponseCode runRegistryPrint(data::Session &session, RegistryPrint::Kind kind, const QString &query,
                                  QWidget *parent);

} // namespace goveda
