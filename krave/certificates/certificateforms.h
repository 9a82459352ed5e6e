#pragma once
// The three pedigree certificate forms of the cows' program, declared as data:
// Simmental ("SIM"), Holstein-Friesian ("HF") and the other breeds ("OST"),
// each printed over its blank form drawn as vector art.

#include "common/certificates/certificateform.h"

namespace krave {

common::CertificateForm simmentalForm(const QString &name = QStringLiteral("MListSIM"));
common::CertificateForm holsteinForm(const QString &name = QStringLiteral("MListHF"));
common::CertificateForm otherBreedsForm(const QString &name = QStringLiteral("MListOst"));

} // namespace krave
