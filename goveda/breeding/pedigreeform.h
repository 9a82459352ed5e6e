#pragma once
// A form whose record carries a pedigree of three generations under the same
// field names (the bulls' register, the ancestors outside the register): the
// sire and his parents (OO, OM), then the dam and hers (MO, MM), five entries
// each, the sire's line and the dam's side by side on the pedigree's tab.

#include "platform/ui/form/formwindow.h"

namespace goveda {

template<class Record>
class PedigreeForm : public ui::FormOf<Record>
{
public:
    using ui::FormOf<Record>::FormOf;

protected:
    using F = typename Record::F;
    using R = data::FieldRef<Record>;

    // Declares the pedigree on the current tab.
    void pedigree()
    {
        struct Block { const char *who; R id, hb, name, breed, born; };
        const Block blocks[] = {
            {"OTAC", F::OTAC_ID, F::OTAC_HB, F::OTAC_IME, F::OTAC_RASA, F::OTAC_DATUMR},
            {"OO", F::OO_ID, F::OO_HB, F::OO_IME, F::OO_RASA, F::OO_DATUMR},
            {"OM", F::OM_ID, F::OM_HB, F::OM_IME, F::OM_RASA, F::OM_DATUMR},
            {"MAJKA", F::MAJKA_ID, F::MAJKA_HB, F::MAJKA_IME, F::MAJKA_RASA, F::MAJKA_DATUMR},
            {"MO", F::MO_ID, F::MO_HB, F::MO_IME, F::MO_RASA, F::MO_DATUMR},
            {"MM", F::MM_ID, F::MM_HB, F::MM_IME, F::MM_RASA, F::MM_DATUMR},
        };
        for (const Block &b : blocks) {
            const QString who = QString::fromLatin1(b.who);
            // The dam's identifier holds 14 characters, the others 20.
            this->entry(who + QStringLiteral(" ID:"), b.id,
                        b.id.index == F::MAJKA_ID.index ? QStringLiteral("@s14") : QStringLiteral("@s20"));
            this->entry(who + QStringLiteral(" HB:"), b.hb, QStringLiteral("@s15"));
            this->entry(who + QStringLiteral(" IME:"), b.name, QStringLiteral("@s30"));
            this->entry(who + QStringLiteral(" RASA:"), b.breed, QStringLiteral("@s19"));
            this->date(who + QStringLiteral(" DATUM:"), b.born, QStringLiteral("@d5b"));
        }
    }
};

} // namespace goveda
