#pragma once
// The breeders list of Ovce (BrowseSpisakOdg, after KojaRasa) over the small
// ruminants' fill of common/breeders, its prints (IspisOdgajivaca, IspisOdgajivacaD,
// IspisSpiskaZaIzvod) and its XML file (ExportOdgajivaciXML), declared over
// families/flock/breeders/flockbreederslist.h.

#include "common/breeders/flockbreeders.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace exchange { class XmlDocument; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

inline constexpr char kBreedersTable[] = "#zzz_spisodg";

const common::breeders::FlockBreedersProfile &breedersProfile();
// The work table named and filled for `breed` (empty: every breed).
common::breeders::FillOutcome fillBreeders(data::Session &session, const QString &breed);

enum class BreedersPrint { Short, Detailed, ForExtracts };
// `query`, the list's, narrows the rows; the print for the extracts takes it in place of its
// own condition (active owners with at least 10 sheep on the extracts).
std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query);

// The breeders file of the work table, the rows `query` keeps (empty: all); none, with
// `error`, when the rows cannot be read.
std::unique_ptr<exchange::XmlDocument> breedersXml(data::Session &session, const QString &query, QString *error = nullptr);

void registerBreedersProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
