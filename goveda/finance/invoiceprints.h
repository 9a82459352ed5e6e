#pragma once
// `IspisFakture`: the highlighted invoice of the caller's session printed
// with its lines over the finance engine's invoice print.

namespace ui {
struct ProcedureCall;
enum class ResponseCode;
}

namespace goveda {

ui::ResponseCode ispisFakture(const ui::ProcedureCall &call);

} // namespace goveda
