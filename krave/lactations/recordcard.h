#pragma once
// The record card of one animal (Ispis1Kartona): its owner, its data and one
// line per calving with its insemination, pregnancy check and calf.

#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave {

struct GRLA;

// The check's finding as printed: "poz" for "+", "neg" for "-", nothing else.
QString pregnancyFinding(const QString &finding);
// The settings joined by ", " with their trailing blanks removed, empty ones kept.
QString organisationLine(const QStringList &settings);

std::unique_ptr<report::ViewReport> recordCard(data::Session &session, const GRLA &animal);

} // namespace krave
