#pragma once
// The program's icon, drawn rather than shipped as a file: a pig's head with
// its ears, snout and eyes.

class QIcon;

namespace svinje {

QIcon pigHead();

} // namespace svinje
