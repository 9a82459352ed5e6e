#pragma once
// Connects the report's bar-code items to the encoders of platform/exchange.
// Every program's start installs them (common::registerProgram); tests of a
// print alone call it themselves.

namespace reportui {

void installBarcodeEncoders();

} // namespace reportui
