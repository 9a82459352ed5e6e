#pragma once
// Connects the report's bar-code items to the encoders of platform/exchange.
// The program calls it once at start-up (tests too, where they print codes).

namespace reportui {

void installBarcodeEncoders();

} // namespace reportui
