#pragma once
// The text of the "Target OpenFile" box for a file an export could not write:
// the error's code, what the user is told (the file, the cause, the system's
// words), then the line the box has always ended with.

#include "platform/core/atomicfile.h"

namespace exchange::Internal {

inline QString targetFileError(const core::AtomicFile &file, const QString &what)
{
    const QString told = file.message().isEmpty() ? file.errorString() : file.message();
    return QStringLiteral("ERROR:(%1) %2\n%3 %4").arg(int(file.fileError())).arg(told, what, file.path());
}

} // namespace exchange::Internal
