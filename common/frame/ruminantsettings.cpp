#include "ruminantsettings.h"

namespace common {

QList<SettingRow> ruminantSettingRows()
{
    using namespace ruminantSettings;
    return {
        {1, "MATICNI BROJ", kRegistrationNumber, 10, false},
        {2, "Naziv firme", kOrganisationName, 64, false},
        {3, "Adresa", "ADRESA", 64, false},
        {4, "Mesto", "MESTO", 64, false},
        {5, "Iz mesta", nullptr, 0, false},
        {6, "U mestu", nullptr, 0, false},
        {7, "Telefoni", "TELEFONI", 64, false},
        {8, "PIB", kPib, 9, false},
        {9, "EPPDV", "EPPDV", 20, false},
        {10, "TEKUCI RACUN", "TEKUCIRACUN", 25, false},
        {11, "KADAR 1", "KADAR1", 30, false},
        {12, "KADAR 2", nullptr, 0, false},
        {13, "KADAR 3", nullptr, 0, false},
        {14, "KADAR 4", nullptr, 0, false},
        {15, "KADAR 5", nullptr, 0, false},
        {16, "OPREMA 1", nullptr, 0, false},
        {17, "OPREMA 2", nullptr, 0, false},
        {18, "OPREMA 3", nullptr, 0, false},
        {19, "OPREMA 4", nullptr, 0, false},
        {20, "METOD 1", nullptr, 0, false},
        {21, "METOD 2", nullptr, 0, false},
        {22, "METOD 3", nullptr, 0, false},
        {23, "FAX", nullptr, 0, false},
        {24, "EMAIL", nullptr, 0, false},
        {25, "Godina", kYear, 4, false},
        {26, "Ispis ocena (DA-NE)", nullptr, 0, false},
        {27, "Smotra br. ", nullptr, 0, false},
        {28, "Dvojezicno", nullptr, 0, false},
        {29, "Spoj HF i RHF", nullptr, 0, false},
    };
}

} // namespace common
