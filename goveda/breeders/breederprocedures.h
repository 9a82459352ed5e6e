#pragma once
// Goveda's breeders of quality breeding stock: the list `SpisakOdgajivaca`
// with its dialog `UnosBrojaGrla`, the prints `SpisakOdgNovi` and
// `OdgajivackiProgram`, and the XML file `ExportOdgajivaciXML`.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerBreedersProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
