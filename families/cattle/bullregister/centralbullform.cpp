/*
 * Declares the entry form of a central bull on four tabs: the bull, its sire, its dam and the
 * keys. The caller supplies the table, the date picture and the prompts of the last three tabs,
 * whose texts are matched to fields purely by position.
 */
#include "families/cattle/bullregister/centralbullform.h"

#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

using namespace Qt::StringLiterals;

namespace cattle {

void declareCentralBullForm(ui::FormWindow &form, const data::TableDef &bulls, const CentralBullPrompts &prompts)
{
    // A prompt left out takes the column's own.
    Q_ASSERT(prompts.sire.size() == 5 && prompts.dam.size() == 8 && prompts.keys.size() == 6);
    // Fields are looked up by name in the table handed in, so that table must have each column
    // named below.
    const auto f = [&bulls](const char *name) { return bulls.fieldIndex(name); };
    const QString &date = prompts.datePicture;
    form.setTable(bulls, u"Form GBIKOVI"_s);
    form.setServes(false, false, false);
    form.addTab(u"&1) General"_s);
    form.entry(u"ID:"_s, f("ID"), u"@s20"_s);
    form.entry(u"DEO:"_s, f("DEO"), u"@s1"_s);
    form.entry(u"HB:"_s, f("HB"), u"@s15"_s);
    form.entry(u"TETOVIR:"_s, f("TETOVIR"), u"@s13"_s);
    form.entry(u"IME BIKA:"_s, f("IME_BIKA"), u"@s30"_s);
    form.date(u"DATUM:"_s, f("DATUM"), date);
    form.entry(u"RASA:"_s, f("RASA"), u"@s25"_s);
    form.entry(u"PROCENAT GENA:"_s, f("PROC_GEN"), u"@n6.2"_s);
    form.addTab(u"&2) OTAC"_s);
    // Reordering these entries means reordering every caller's prompts: text 3 belongs to
    // OTAC_DATUM, for instance. `value` yields an empty text past the end of the list instead of
    // failing.
    const QStringList &sire = prompts.sire;
    form.entry(sire.value(0), f("OTAC_DEO"), u"@s1"_s);
    form.entry(sire.value(1), f("OTAC_HB"), u"@s15"_s);
    form.entry(sire.value(2), f("OTAC_IME"), u"@s30"_s);
    form.date(sire.value(3), f("OTAC_DATUM"), date);
    form.entry(sire.value(4), f("OTAC_ID"), u"@s20"_s);
    form.addTab(u"&3) MAJKA"_s);
    const QStringList &dam = prompts.dam;
    form.entry(dam.value(0), f("MAJKA_ID"), u"@s20"_s);
    form.entry(dam.value(1), f("MAJKA_DEO"), u"@s1"_s);
    form.entry(dam.value(2), f("MAJKA_HB"), u"@s15"_s);
    form.entry(dam.value(3), f("MAJKA_TETOVIR"), u"@s13"_s);
    form.entry(dam.value(4), f("MAJKA_IME"), u"@s30"_s);
    form.date(dam.value(5), f("MAJKA_DATUM"), date);
    form.entry(dam.value(6), f("MAJKA_RASA"), u"@s25"_s);
    form.entry(dam.value(7), f("MAJKA_PROC_GEN"), u"@n6.2"_s);
    form.addTab(u"4) KLJUCEVI"_s);
    form.entry(u"KLJUC:"_s, f("KLJUC"), u"@n-14"_s);
    // Runs parallel to prompts.keys: text 0 labels OKLJUC and text 5 OMKLJUC. A key added here
    // also needs the loop bound and the asserted size raised.
    const char *const keys[] = {"OKLJUC", "MKLJUC", "MOKLJUC", "MMKLJUC", "OOKLJUC", "OMKLJUC"};
    for (int i = 0; i < 6; ++i)
        form.entry(prompts.keys.value(i), f(keys[i]), u"@n-14"_s);
}

} // namespace cattle
