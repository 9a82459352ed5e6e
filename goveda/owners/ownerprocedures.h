#pragma once
// Goveda's owner procedures: the register `BrowseVLASNICI` (every form's owner
// picker) with its forms `UpdateVLASNICI` and `UpdateVLASNICI_M`, the owners of
// a place `BrowseVLASNICIByVLA:Po_ShMesta`, the regional owner picker
// `SelectVlasniciROO`, the work-sheet dispatcher `RListPoIzboru`, the notes
// `NapomeneVlasnici` with `UpdateVLANAPOM`, the inactive owners
// `BrowseNeaktivnihO` with `IspisNeaktivnihO`, the owner list `IspisVlasnikaIme`,
// the letter templates `BrowsePisma` with `UpdatePisma`, the help windows
// `ObjasniPismo` and `ObjasniPismo1`, and the prints of the letter queue
// `IspisPisma` and `IspisUgovora`.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerOwnerProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
