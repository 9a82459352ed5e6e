#pragma once
// The owners' list's prints of its owners: "EVIDENCIJA VLASNIKA GRLA" of the
// active cattle owners by code (IspisVlasnikaSifra) or of the highlighted
// owner's place by name (IspisVlasnikaMesto), both narrowed by the list's query,
// and the data sheet "PODACI O VLASNIKU - ODGAJIVAČU" of the highlighted owner
// (IspisPodatakaV). The owner is the one in the session's VLASNICI buffer.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace krave {

class OwnerPrint
{
public:
    enum class Kind { ByCode, ByPlace, DataSheet };

    static QString procedureName(Kind kind);

    // `query`: the owners' list's query (filter language over VLA, ASI, MES, TRE, SLU).
    OwnerPrint(data::Session &session, Kind kind, const QString &query = QString());
    ~OwnerPrint();
    OwnerPrint(const OwnerPrint &) = delete;
    OwnerPrint &operator=(const OwnerPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
