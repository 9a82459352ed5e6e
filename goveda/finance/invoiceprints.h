#pragma once
// The invoice prints over the finance engine's: `IspisFakture`, the
// highlighted invoice of the caller's session with its lines; `SpisakVFaktura`,
// the owner's invoices of a period; `IspisSpiskaFaktura`, every invoice of a
// period under the all-invoices list's query. The two lists ask the period
// first.

namespace ui {
struct ProcedureCall;
enum class ResponseCode;
}

namespace goveda {

ui::ResponseCode ispisFakture(const ui::ProcedureCall &call);
ui::ResponseCode spisakVFaktura(const ui::ProcedureCall &call);
// `SetFakture`, the range dialog, and `IspisFaktura`, the invoices of the range and the period a page group each.
ui::ResponseCode setFakture(const ui::ProcedureCall &call);
ui::ResponseCode ispisFaktura(const ui::ProcedureCall &call);
ui::ResponseCode ispisSpiskaFaktura(const ui::ProcedureCall &call);

} // namespace goveda
