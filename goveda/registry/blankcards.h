#pragma once
// The blank record cards: the treatment card (BlankoKartonLek) and the
// insemination card (BlankoKartonO) of the animal in the GRLA buffer, and one
// insemination card per living animal of the owner in the VLASNICI buffer
// (BlankoKartonOV), the animal's register data printed into the card forms of
// common/reproduction.

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace goveda {

enum class BlankCard { Treatment, Insemination, OwnersInseminations };

std::unique_ptr<report::ViewReport> blankCard(data::Session &session, BlankCard card);

} // namespace goveda
