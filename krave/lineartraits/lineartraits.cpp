/*
 * Holds the fixed facts about the linear traits of three breed schemes and joins them with the
 * dictionary's column mapping into one catalogue. Each scheme has a constant table whose rows run
 * parallel to linearColumns; factsOf picks the table, joined pairs the rows by position, and
 * linearTraits keeps the results in a static built on first use. findLinearTrait searches that
 * catalogue by field name. Since the pairing goes by position, a row added or moved in a table
 * needs the same change in the mapping. Pointers and spans handed out lead into storage that lasts
 * as long as the program.
 */
#include "krave/lineartraits/lineartraits.h"

#include <QtGlobal>

#include <array>
#include <cstring>
#include <vector>

namespace krave {

namespace {

// In the e-report's column order, one row per column of the dictionary's mapping.
// Brown Swiss has no registry names: the take-over checks its scores but stores none.
// Its form rows follow the animal form's tab: "Положај сиса" is POLOZAJSISA,
// "Дужина сиса" DUZINASISA, and "Неизражене вене вимена" is SLABOVIME (column NVV).
constexpr LinearTraitFacts kHolsteinTraits[] = {
    {"VISINAKRSTA", LinearKind::Score, "Visina krsta", "Висина крста", "Visina krsta", "VK", 1, "ОКВИР", "Висина крста (ВК)", "ниска", "висока", 1, false, "Visina krsta", true},
    {"ISKRIVLJENOLICE", LinearKind::Defect, "Iskrivljeno lice", "ИЛ", "IL", "IL", 19, "ОКВИР", "Искривљено лице", "", "", 1, false, "Iskrivljeno lice", false},
    {"NEDOSTATAKBAL", LinearKind::Defect, "Nedostatak balansa", "НБ", "NB", "NB", 25, "ОКВИР", "Недостатак баланса", "", "", 7, false, "Nedostatak balansa", false},
    {"LINIJALEDJA", LinearKind::Score, "Linja ledja", "Линија леђа", "Linija leđa", "LL", 2, "ОКВИР", "Линија леђа (ЛЛ)", "улегнута", "извијена", 2, false, "Linija leđa", true},
    {"DEFEKTNAVILICA", LinearKind::Defect, "Defektna donja vilica", "ДДВ", "DDV", "DDV", 20, "ОКВИР", "Дефектна доња вилица", "", "", 2, false, "Defektna vilica", false},
    {"UPAOANUS", LinearKind::Defect, "Upao anus", "УА", "UA", "UA", 26, "ОКВИР", "Упао анус", "", "", 8, false, "Upao anus", false},
    {"SIRINAGRUDI", LinearKind::Score, "Širina gudi", "Шир. груди", "Šir. grudi", "ŠG", 3, "ОКВИР", "Ширина груди (ШГ)", "уска", "широка", 3, false, "Širina grudi", true},
    {"PLITKAIZA", LinearKind::Defect, "Plitka iza lopatica", "ПИП", "PIP", "PIP", 21, "ОКВИР", "Плитка иза плећака", "", "", 3, false, "Plitka iza plećaka", false},
    {"USADJENKOREN", LinearKind::Defect, "Usađen koren repa", "УКР", "UKR", "UKR", 27, "ОКВИР", "Усађен корен репа", "", "", 9, false, "Usađen koren repa", false},
    {"DUBINATELA", LinearKind::Score, "Dubina tela", "Дуб. тела", "Dub. tela", "DT", 4, "ОКВИР", "Дубина тела (ДТ)", "плитка", "дубока", 4, false, "Dubina tela", true},
    {"SLABEPLECKE", LinearKind::Defect, "Labava lopatica", "СВП", "SVP", "SVP", 22, "ОКВИР", "Слабо везане плећке", "", "", 4, false, "Slabe vezane plećke", false},
    {"NIZAKKOREN", LinearKind::Defect, "Nizak koren repa", "НКР", "NKR", "NKR", 28, "ОКВИР", "Низак корен репа", "", "", 10, false, "Nizak koren repa", false},
    {"POLOZAJKARLICE", LinearKind::Score, "Položaj (ugao) karlice", "Пол. карлице", "Pol. karlice", "PK", 5, "ОКВИР", "Положај карлице (сапи) (ПК)", "уздигнут", "оборен", 5, false, "Položaj karlice (sapi)", true},
    {"MEKALEDJA", LinearKind::Defect, "Ulegnuta leđa", "МЛ", "ML", "ML", 23, "ОКВИР", "Мека леђа", "", "", 5, false, "Meka leđa", false},
    {"VISOKKOREN", LinearKind::Defect, "Visok koren repa", "ВКР", "VKR", "VKR", 29, "ОКВИР", "Висок корен репа", "", "", 11, false, "Visok koren repa", false},
    {"SIRINAKARLICE", LinearKind::Score, "Širina karlice", "Шир. карлице", "Šir. karlice", "ŠK", 6, "ОКВИР", "Ширина карлице (ШК)", "уска", "широка", 6, false, "Širina karlice", true},
    {"LOSEVEZANA", LinearKind::Defect, "Loše vezana", "ЛВ", "LV", "LV", 24, "ОКВИР", "Лоше везана", "", "", 6, false, "Loše vezana", false},
    {"UVRNUTREP", LinearKind::Defect, "Uvrnut rep", "УР", "UR", "UR", 30, "ОКВИР", "Уврнут реп", "", "", 12, false, "Uvrnut rep", false},
    {"UGLATOST", LinearKind::Score, "Uglatost", "МЛЕЧНЕ КАРАКТЕР. Углатост", "MLEČNE KARAKTER. Uglatost", "UG", 7, "МЛ.КАР.", "Углатост (УГ)", "неизражена", "изражена", 7, false, "Uglatost", true},
    {"NOGENAZAD", LinearKind::Score, "Položaj zadnjih nogu od nazad", "Положај ЗН од\nназад", "Položaj ZN od\nnazad", "PZN-ON", 8, "НОГЕ", "Положај задњих ногу-од назад (ПЗНон)", "ка напољу", "паралелан", 8, false, "Položaj zadnjih nogu od nazad", true},
    {"NIZAKZGLOB", LinearKind::Defect, "Nizak karlično butni zglob", "НК-БЗ", "NK-BZ", "NK-BZ", 31, "НОГЕ", "Низак карлично-бутни зглоб", "", "", 13, false, "Nizak karlično butni zglob", false},
    {"RAZMAKNUTSTAV", LinearKind::Defect, "Razmaknut stav prednjih nogu", "РСППН", "RSPPN", "RSPPN", 35, "НОГЕ", "Размакнут став папака предњих ногу (окренути ка напољу)", "", "", 17, false, "Razmaknut stav papaka pr. nogu", false},
    {"MEKIZGLOBOVI", LinearKind::Defect, "Meki skočni zglobovi", "МСЗ", "MSZ", "MSZ", 32, "НОГЕ", "Меки скочни зглобови", "", "", 14, false, "Meki skočni zglobovi", false},
    {"RAZMAKNUTIPAPCI", LinearKind::Defect, "Rašireni papci", "РЗП", "RZP", "RZP", 36, "НОГЕ", "Размакнути задњи папци", "", "", 18, false, "Razmaknuti zadnji papci", false},
    {"NOGESTRANA", LinearKind::Score, "Položaj zadnjih nogu sa strane", "Положај ЗН са\nстране", "Položaj ZN sa\nstrane", "PZN-SS", 9, "НОГЕ", "Положај задњих ногу-са стране (ПЗНсс)", "стрме", "сабљасте", 9, false, "Položaj zadnjih nogu sa strane", true},
    {"GRUBOSTKOSTIJU", LinearKind::Defect, "Grubost kostiju", "ГК", "GK", "GK", 33, "НОГЕ", "Грубост костију", "", "", 15, false, "Grubost kostiju", false},
    {"RACVASTIPAPCI", LinearKind::Defect, "Račvasti zadnji papci", "РачЗП", "RačZP", "RAČZP", 37, "НОГЕ", "Рачвасти задњи папци", "", "", 19, false, "Račvasti zadnji papci", false},
    {"MEKEKICICE", LinearKind::Defect, "Meke kičice", "МК", "MK", "MK", 34, "НОГЕ", "Меке кичице", "", "", 16, false, "Meke kičice", false},
    {"PLUTANIPAPAK", LinearKind::Defect, "Plutani papak", "ПП", "PP", "PP", 38, "НОГЕ", "Плутани папак", "", "", 20, true, "Plutani papak", false},
    {"UGAOPAPAKA", LinearKind::Score, "Visina / ugao papka", "Угао папака", "Ugao papaka", "UP", 10, "НОГЕ", "Угао папка (УП)", "низак", "стрм", 10, false, "Ugao papaka", true},
    {"HROMOST", LinearKind::Defect, "Hromost", "Хромост", "Hromost", "H", 39, "НОГЕ", "Хромост", "", "", 21, true, "Hromost", false},
    {"VEZAPVIMENA", LinearKind::Score, "Prednje vime dužina / veza", "Веза п. вим.", "Veza p. vim.", "VPV", 11, "ВИМЕ", "Веза предњег вимена (ВПВ)", "слаба", "снажна", 11, false, "Veza prednjeg vimena", true},
    {"SLABOVIME", LinearKind::Defect, "Slabo vezano vime", "СВВ", "SVV", "SVV", 40, "ВИМЕ", "Слабо везано виме", "", "", 22, false, "Slabo vezano vime", false},
    {"KRATKOZVIME", LinearKind::Defect, "Kratko zadnje vime", "КЗВ", "KZV", "KZV", 43, "ВИМЕ", "Кратко задње виме", "", "", 25, false, "Kratko zadnje vime", false},
    {"POLOZAJPSISA", LinearKind::Score, "Položaj / razmak prednjih sisa", "Пол. пред. сиса", "Pol. pred. sisa", "PPS", 12, "ВИМЕ", "Положај предњих сиса (ППС)", "изван ¼", "унутар ¼", 12, false, "Položaj prednjih sisa", true},
    {"OBRNUTBALANS", LinearKind::Defect, "Obrnut balans vimena", "ОБВ", "OBV", "OBV", 41, "ВИМЕ", "Обрнут баланс вимена", "", "", 23, false, "Obrnut balans vimena", false},
    {"NEPRAVILANOBLIK", LinearKind::Defect, "Nepravilan oblik vimena", "НОВ", "NOV", "NOV", 44, "ВИМЕ", "Неправилан облик вимена", "", "", 26, false, "Nepravilan oblik vimena", false},
    {"DUZINAPSISA", LinearKind::Score, "Dužina prednjih sisa", "Дуж. пред. сиса", "Duž. pred. sisa", "DPS", 13, "ВИМЕ", "Дужина предњих сиса (ДПС)", "кратке", "дуге", 13, false, "Dužina prednjih sisa", true},
    {"KRATKOPVIME", LinearKind::Defect, "Kratko prednje vime", "КПВ", "KPV", "KPV", 42, "ВИМЕ", "Кратко предње виме", "", "", 24, false, "Kratko prednje vime", false},
    {"PSISENAZAD", LinearKind::Defect, "Prednje sise pomerene nazad", "ПСПН", "PSPN", "PSPN", 45, "ВИМЕ", "Предње сисе померене назад", "", "", 27, true, "Prednje sise pomerene nazad", false},
    {"DUBINAVIMENA", LinearKind::Score, "Dubina vimena", "Дуб. вимена", "Dub. vimena", "DV", 14, "ВИМЕ", "Дубина вимена (ДВ)", "дубоко", "плитко", 14, false, "Dubina vimena", true},
    {"ZSISENAZAD", LinearKind::Defect, "Zadnje sise pomerene nazad", "ЗС пом назад", "ZS pom.nazad", "ZSPN", 46, "ВИМЕ", "Задње сисе померене назад", "", "", 28, true, "Zadnje sise pomerene nazad", false},
    {"VISINAZVIMENA", LinearKind::Score, "Zadnje vime visina", "В.в.зад. вим.", "V.v.zad.vim.", "VVZV", 15, "ВИМЕ", "Висина везе задњег вимена (ВВЗВ)", "ниско", "високо", 15, false, "Visina veze zadnjeg vimena", true},
    {"ASIMETRIJA", LinearKind::Defect, "Asimetrija četvrti", "Асим. четврти", "Asimet.četvrt", "AČ", 47, "ВИМЕ", "Асиметрија четврти", "", "", 29, true, "Asimetrija četvrti", false},
    {"JACINALIGAMENTA", LinearKind::Score, "Centralni ligament", "Јач.цент.лиг.", "Jač.cent.lig.", "JCL", 16, "ВИМЕ", "Јачина централног лигамента (ЈЦЛ)", "слаб", "снажан", 16, false, "Jačina centralnog ligamenta", true},
    {"NEFUNKC", LinearKind::Defect, "Nefunkcionalna četvrt", "Нефунк. четврт", "Nefunkc.četvrt", "NČ", 48, "ВИМЕ", "Нефункционална четврт", "", "", 30, true, "Nefunkcionalna četvrt", false},
    {"POLOZAJZSISA", LinearKind::Score, "Položaj zadnjih sisa", "Пол.зад.сиса", "Pol.zad.sisa", "PZS", 17, "ВИМЕ", "Положај задњих сиса (ПЗС)", "ка напољу", "ка унутра", 17, false, "Položaj zadnjih sisa", true},
    {"PRISISE", LinearKind::Defect, "Prisise", "Присисе", "Prisise", "PRIS", 49, "ВИМЕ", "Присисе", "", "", 31, true, "Prisise", false},
    {"DUZINAZSISA", LinearKind::Score, "Dužina zadnjih sisa", "Дуж.зад.сиса", "Duž.zad.sisa", "DZS", 18, "ВИМЕ", "Дужина задњих сиса (ДЗС)", "кратке", "дуге", 18, false, "Dužina zadnjih sisa", true},
    {"PASISE", LinearKind::Defect, "Pasise", "Пасисе", "Pasise", "PAS", 50, "ВИМЕ", "Пасисе", "", "", 32, true, "Pasise", false},
};

// The 45 rows are 20 scores and 25 defects. The first number in a row is unique across the table:
// scores take 1 to 20 and defects 21 to 45. The second counts each kind from 1, so a defect's
// second number is its first less 20, as with KROVASTESAPI: 27 and 7. A new score would therefore
// shift the first number of the defects. POLIMASTIJA is the one score here with a false closing
// flag and without the text after the kind. No field name occurs in the Holstein table as well;
// many differ from it only by a final S.
constexpr LinearTraitFacts kSimmentalTraits[] = {
    {"VISINAKRSTAS", LinearKind::Score, "Visina krsta", "Висина крста", "Visina krsta", "VK", 1, "ОКВИР", "висина крста (ВК)", "ниска", "висока", 1, false, "Visina krsta", true},
    {"PLITKALOPATICA", LinearKind::Defect, "Plitka iza lopatica", "ПИЛ", "PlL", "PIL", 21, "ОКВИР", "Плитка иза лопатица", "", "", 1, false, "Plitka iza lopatica", false},
    {"ULEGNUTESLABINE", LinearKind::Defect, "Ulegnute slabine", "УС", "US", "US", 24, "ОКВИР", "Улегнуте слабине", "", "", 4, false, "Ulegnute slabine", false},
    {"DUZINAKARLICE", LinearKind::Score, "Dužina karlice", "Дужина карлице", "Dužina karlice", "DK", 2, "ОКВИР", "дужина карлице (ДК)", "кратка", "дугачка", 2, false, "Dužina karlice", true},
    {"LABAVALOPATICA", LinearKind::Defect, "Labava lopatica", "ЛЛ", "LL", "LL", 22, "ОКВИР", "Лабава лопатица", "", "", 2, false, "Labava lopatica", false},
    {"SARANASTALEDJA", LinearKind::Defect, "Šaranasta leđa", "ШЛ", "ŠL", "ŠL", 25, "ОКВИР", "Шаранаста леђа", "", "", 5, false, "Šaranasta leđa", false},
    {"SIRINAKARLICES", LinearKind::Score, "Širina karlice", "Шир. карлице", "Šir. karlice", "ŠK", 3, "ОКВИР", "ширина карлице у куковима (ШК)", "уска", "широка", 3, false, "Širina karlice u kukovima", true},
    {"ULEGNUTALEDJA", LinearKind::Defect, "Ulegnuta leđa", "УЛ", "UL", "UL", 23, "ОКВИР", "Улегнута леђа", "", "", 3, false, "Ulegnuta leđa", false},
    {"KONUSNESAPI", LinearKind::Defect, "Konusne sapi", "КС", "KS", "KS", 26, "ОКВИР", "Конусне сапи (зашиљена карлица)", "", "", 6, false, "Konusne sapi (zašiljena karlica)", false},
    {"UGAOKARLICE", LinearKind::Score, "Položaj (ugao) karlice", "Угао карлице", "Ugao karlice", "UK", 4, "ОКВИР", "угао карлице (УК)", "подигнута", "оборена", 4, false, "Ugao karlice", true},
    {"KROVASTESAPI", LinearKind::Defect, "Krovaste sapi", "Кровасте сапи", "Krovaste sapi", "KRS", 27, "ОКВИР", "Кровасте сапи", "", "", 7, false, "Krovaste sapi", false},
    {"DUBINATELAS", LinearKind::Score, "Dubina tela", "Дубина тела", "Dubina tela", "DT", 5, "ОКВИР", "дубина тела (ДТ)", "плитка", "дубока", 5, false, "Dubina tela", true},
    {"VISOKKORENS", LinearKind::Defect, "Visok koren repa", "Висок кор. репа", "Visok kor. repa", "VKR", 28, "ОКВИР", "Висок корен репа", "", "", 8, false, "Visok koren repa", false},
    {"MUSKUL", LinearKind::Score, "Muskuloznost", "МУСКУЛОЗНОСТ", "MUSKULOZNOST", "MSK", 6, "МУСКУЛ.", "мускулозност (МСК)", "конкавна", "конвексна", 6, false, "Muskuloznost", true},
    {"POLOZAJNOGU", LinearKind::Score, "Položaj zadnjih nogu sa strane", "Положај ЗН са\nстране\n(угао СЗ)", "Položaj ZN sa\nstrane\n(ugao SZ)", "PZN SS", 7, "НОГЕ И ПАПЦИ", "положај задњих ногу (угао ск. зглоб) (ПЗН)", "стрме", "сабљасте", 7, false, "Položaj zadnjih nogu", true},
    {"RAZMAKNUTSTAVS", LinearKind::Defect, "Razmaknut stav prednjih nogu", "Разм. став ПН", "Razm. stav PN", "RSPN", 29, "НОГЕ", "Размакнут став предњих ногу", "", "", 9, false, "Razmaknut stav prednjih nogu", false},
    {"KRAVLJISTAV", LinearKind::Defect, "Kravlji (X) stav zadnjih nogu", "ИКС став ногу", "X stav nogu", "XSN", 30, "НОГЕ", "Крављи (Х) став задњих ногу", "", "", 10, false, "Kravlji (X) stav nogu", false},
    {"RAZVIJENOSTZGLOBA", LinearKind::Score, "Razvijenost skočnog zgloba", "Разв. С зглоба", "Razv . S zgloba", "RSZ", 8, "НОГЕ И ПАПЦИ", "развијеност скочног зглоба (РСЗ)", "сунђераст", "сув", 8, false, "Razvijenost skočnog zgloba", true},
    {"RASIRENIPAPCI", LinearKind::Defect, "Rašireni papci", "Раширени папци", "Rašireni papci", "RP", 31, "НОГЕ", "Раширени папци", "", "", 11, false, "Rašireni papci", false},
    {"KICICNIZGLOBOVI", LinearKind::Score, "Kičični zglobovi", "Кичични зглоб", "Kičični zglob", "KZ", 9, "НОГЕ И ПАПЦИ", "кичични зглобови (КЗ)", "меки", "затегнути", 9, false, "Kičični zglobovi", true},
    {"UVRNUTIPAPCI", LinearKind::Defect, "Uvrnuti rol papci", "Уврнути папци", "Uvrnuti papci", "UP", 32, "НОГЕ", "Уврнути (рол) папци", "", "", 12, true, "Uvrnuti papci", false},
    {"IZGLEDPAPKA", LinearKind::Score, "Visina / ugao papka", "Висина папака", "Visina papka", "VP", 10, "НОГЕ И ПАПЦИ", "висина, изглед папка (ВП)", "ниски", "високи", 10, false, "Visina izgleda papka", true},
    {"HROMOSTS", LinearKind::Defect, "Hromost", "Хромост", "Hromost", "H", 33, "НОГЕ", "Хромост", "", "", 13, true, "Hromost", false},
    {"DUZINAPVIMENA", LinearKind::Score, "Prednje vime dužina / veza", "Дужина п.вим.", "Dužina p. vim.", "DPV", 11, "ВИМЕ", "дужина предњег вимена (ДПВ)", "кратко", "дуго", 11, false, "Dužina prednjeg vimena", true},
    {"EDEMVIMENA", LinearKind::Defect, "Edem vimena", "Едем вимена", "Edem vimena", "EDV", 34, "ВИМЕ", "Едем вимена", "", "", 14, false, "Edem vimena", false},
    {"DUZINAZVIMENA", LinearKind::Score, "Zadnje vime dužina", "Дужина з.вим.", "Dužina z. vim.", "DZV", 12, "ВИМЕ", "дужина задњег вимена (ДЗВ)", "кратко", "дуго", 12, false, "Dužina zadnjeg vimena", true},
    {"ETAZNOVIME", LinearKind::Defect, "Etažno vime", "Етажно виме", "Etažno vime", "EV", 35, "ВИМЕ", "Етажно виме", "", "", 15, false, "Etažno vime", false},
    {"VISINAZVIMENAS", LinearKind::Score, "Zadnje vime visina", "Висина з.вим.", "Visina z. vim.", "VZV", 13, "ВИМЕ", "висина задњег вимена (ВЗВ)", "ниско", "високо", 13, false, "Visina zadnjeg vimena", true},
    {"LOSAZLEDNOST", LinearKind::Defect, "Loša žlezdanost vimena", "Лоша жлезд. вим.", "Loša žled. vimena", "LŽV", 36, "ВИМЕ", "Лоша жлезданост вимена", "", "", 16, false, "Loša žlednost vimena", false},
    {"CENTRALNILIGAMENT", LinearKind::Score, "Centralni ligament", "Цен.лигамент", "Cen. ligament", "CL", 14, "ВИМЕ", "централни лигамент (ЦЛ)", "слаб", "изражен", 14, false, "Centralni ligament", true},
    {"MALIRAZMAK", LinearKind::Defect, "Mali razmak između sisa sa stane", "Мали размак сиса", "Mali razmak sisa", "MRSS", 37, "ВИМЕ", "Мали размак између сиса са стране", "", "", 17, false, "Mali razmak između sisa", false},
    {"DUBINAVIMENAS", LinearKind::Score, "Dubina vimena", "Дубина вим.", "Dubina vim.", "DV", 15, "ВИМЕ", "дубина вимена (ДВ)", "дубоко", "плитко", 15, false, "Dubina vimena", true},
    {"RAZDELJENOVIME", LinearKind::Defect, "Razdeljeno vime sa strane", "Раздељено виме", "Razdeljeno vime", "RV", 38, "ВИМЕ", "Раздељено виме са стране", "", "", 18, false, "Razdeljeno vime sa strane", false},
    {"POLOZAJPVIMENA", LinearKind::Score, "Položaj / razmak prednjih sisa", "Положај п. сиса", "Položaj P sisa", "PPS", 16, "ВИМЕ", "положај сиса предњег вимена (ПСПВ)", "ка унутра", "ка споља", 16, false, "Položaj sisa prednjeg vimena", true},
    {"NAPREDSISE", LinearKind::Defect, "Napred štrčeće sise", "Напред стр.сисе", "Napred str. sise", "NSS", 39, "ВИМЕ", "Напред штрчеће сисе", "", "", 19, false, "Napred stršeće sise", false},
    {"POLOZAJSISA", LinearKind::Score, "Položaj zadnjih sisa", "Положај з. сиса", "Položaj Z sisa", "PZS", 17, "ВИМЕ", "положај сиса (ПС)", "ка споља", "ка унутра", 17, false, "Položaj sisa", true},
    {"LEVKASTESISE", LinearKind::Defect, "Levkaste sise", "Левкасте сисе", "Levkaste sise", "LS", 40, "ВИМЕ", "Левкасте сисе", "", "", 20, false, "Levkaste sise", false},
    {"DUZINASISA", LinearKind::Score, "Dužina zadnjih sisa", "Дужина сиса", "Dužina sisa", "DUS", 18, "ВИМЕ", "дужина сиса (ДуС)", "кратке", "дугачке", 18, false, "Dužina sisa", true},
    {"SILJATESISE", LinearKind::Defect, "Šiljaste sise", "Шиљате сисе", "Šiljate sise", "ŠS", 41, "ВИМЕ", "Шиљате сисе", "", "", 21, false, "Šiljate sise", false},
    {"DEBLJINASISA", LinearKind::Score, "Debljina sisa", "Дебљина сиса", "Debljina sisa", "DES", 19, "ВИМЕ", "дебљина сиса (ДеС)", "танке", "дебеле", 19, false, "Debljina sisa", true},
    {"ZVONASTESISE", LinearKind::Defect, "Zvonaste sise", "ЗвС", "ZvS", "ZVS", 42, "ВИМЕ", "Звонасте сисе", "", "", 22, false, "Zvonaste sise", false},
    {"NEFUNKCS", LinearKind::Defect, "Nefunkcionalna četvrt", "Неф. ч.", "Nef. Č", "NEFČ", 43, "ВИМЕ", "Нефункционална четврт", "", "", 23, true, "Nefunkcionalna četvrt", false},
    {"POLIMASTIJA", LinearKind::Score, "", "Полимастија", "Polimastija", "PM", 20, "ВИМЕ", "полимастија (чистоћа вимена)", "са пасисама", "чисто", 20, false, "", false},
    {"PASISES", LinearKind::Defect, "Pasise", "Пасисе", "Pasise", "PRIS", 45, "ВИМЕ", "Пасисе", "", "", 25, true, "Pasise", false},
    {"PRISISES", LinearKind::Defect, "Prisise", "Присисе", "Prisise", "PAS", 44, "ВИМЕ", "Присисе", "", "", 24, true, "Prisise", false},
};

// These rows reuse 44 of the Simmental field names; DUZINAPVIMENA is absent and SLABOVIME,
// otherwise a Holstein field, takes its place. The same field can mean something else here:
// POLIMASTIJA holds the line of the back, DEBLJINASISA the width of the rear udder, and
// KONUSNESAPI the spacing of the teats. A caption must therefore be taken by scheme and field
// together, never by field alone. The first number is 0 in each row, while the second still counts
// 19 scores and 26 defects separately. Row order differs from the Simmental table, so rows cannot
// be matched across the two by position.
constexpr LinearTraitFacts kBrownSwissTraits[] = {
    {"VISINAKRSTAS", LinearKind::Score, "", "Висина крста", "", "", 0, "ОКВИР", "Висина крста (ВК)", "ниска", "висока", 1, false, "Visina krsta", true},
    {"LABAVALOPATICA", LinearKind::Defect, "", "Лабава лопатица", "", "", 0, "ОКВИР", "Лабава лопатица", "", "", 1, false, "Labava lopatica", false},
    {"POLIMASTIJA", LinearKind::Score, "", "Линија леђа", "", "", 0, "ОКВИР", "Линија леђа (ЛЛ)", "улегнута", "издигнута", 2, false, "Linija ledja", true},
    {"PLITKALOPATICA", LinearKind::Defect, "", "Одваљена\nлопатица", "", "", 0, "ОКВИР", "Одваљена лопатица", "", "", 2, false, "Odvaljena lopatica", false},
    {"UGAOKARLICE", LinearKind::Score, "", "Угао карлице", "", "", 0, "ОКВИР", "Положај карлице (сапи) (ПК)", "уздигнута", "оборена", 5, false, "Ugao karlice", true},
    {"DUZINAKARLICE", LinearKind::Score, "", "Дужина карлице", "", "", 0, "ОКВИР", "Дужина карлице (ДК)", "кратка", "дугачка", 4, false, "Dužina karlice", true},
    {"KRAVLJISTAV", LinearKind::Defect, "", "Надграђена\nкарлица", "", "", 0, "ОКВИР", "Надграђена карлица", "", "", 3, false, "Nadgrađena karlica", false},
    {"DUBINATELAS", LinearKind::Score, "", "Дубина тела", "", "", 0, "ОКВИР", "Дубина тела (ДТ)", "плитка", "дубока", 3, false, "Dubina tela", true},
    {"SIRINAKARLICES", LinearKind::Score, "", "Шир. карлице", "", "", 0, "ОКВИР", "Ширина карлице (ШК)", "уска", "широка", 6, false, "Širina karlice", true},
    {"KROVASTESAPI", LinearKind::Defect, "", "Кровасте сапи", "", "", 0, "ОКВИР", "Кровасте сапи", "", "", 4, false, "Krovaste sapi", false},
    {"MUSKUL", LinearKind::Score, "", "МУСКУЛОЗНОСТ", "", "", 0, "МУСКУЛ", "Мускулозност задњег дела трупа (МСК)", "конкавна", "конвексна", 7, false, "Muskuloznost", true},
    {"DUZINAZVIMENA", LinearKind::Score, "", "МЛЕЧНИ КАРАКТЕР", "", "", 0, "МЛ.КАР.", "Углатост (УГ)", "неизражена", "изражена", 8, false, "Mlečni karakter", true},
    {"POLOZAJNOGU", LinearKind::Score, "", "Положај ЗН са\nстране\n(угао СЗ)", "", "", 0, "НОГЕ", "Положај задњих ногу (угао ск. зг.) (ПЗН)", "стрм", "сабљаст", 9, false, "Položaj zadnjih nogu", true},
    {"RAZMAKNUTSTAVS", LinearKind::Defect, "", "Разм. став ПН", "", "", 0, "НОГЕ", "Размакнут став предњих ногу", "", "", 5, false, "Razmaknut stav prednjih nogu", false},
    {"SARANASTALEDJA", LinearKind::Defect, "", "Х став П ногу", "", "", 0, "НОГЕ", "Х став предњих ногу", "", "", 6, false, "X stav prednjih nogu", false},
    {"RAZVIJENOSTZGLOBA", LinearKind::Score, "", "Разв. С зглоба", "", "", 0, "НОГЕ", "Развијеност скочног зглоба (РСЗ)", "задебљан", "сув", 10, false, "Razvijenost skočnog zgloba", true},
    {"VISOKKORENS", LinearKind::Defect, "", "Х став З ногу", "", "", 0, "НОГЕ", "Крављи (Х) став задњих ногу", "", "", 7, false, "X stav zadnjih nogu", false},
    {"RASIRENIPAPCI", LinearKind::Defect, "", "Раширени папци", "", "", 0, "НОГЕ", "Раширени папци", "", "", 8, false, "Rašireni papci", false},
    {"KICICNIZGLOBOVI", LinearKind::Score, "", "Кичични зглоб", "", "", 0, "НОГЕ", "Кичични зглобови (КЗ)", "мек", "затегнут", 11, false, "Kičični zglobovi", true},
    {"UVRNUTIPAPCI", LinearKind::Defect, "", "Уврнути папци", "", "", 0, "НОГЕ", "Уврнути (рол) папци", "", "", 9, false, "Uvrnuti papci", false},
    {"IZGLEDPAPKA", LinearKind::Score, "", "Висина папака", "", "", 0, "НОГЕ", "Висина папка (ВП)", "низак", "висок", 12, false, "Visina izgleda papka", true},
    {"HROMOSTS", LinearKind::Defect, "", "Хромост", "", "", 0, "НОГЕ", "Хромост", "", "", 10, true, "Hromost", false},
    {"POLOZAJPVIMENA", LinearKind::Score, "", "Веза п.вимена", "", "", 0, "ВИМЕ", "Веза предњег вимена (ВПВ)", "слаба", "снажна", 13, false, "Veza prednjeg vimena", true},
    {"EDEMVIMENA", LinearKind::Defect, "", "Едем вимена", "", "", 0, "ВИМЕ", "Едем вимена", "", "", 11, false, "Edem vimena", false},
    {"ETAZNOVIME", LinearKind::Defect, "", "Етажно виме", "", "", 0, "ВИМЕ", "Етажно виме", "", "", 12, false, "Etažno vime", false},
    {"DEBLJINASISA", LinearKind::Score, "", "Ширина з.вимена", "", "", 0, "ВИМЕ", "Ширина задњег вимена (ШЗВ)", "уско", "широко", 14, false, "Širina zadnjeg vimena", true},
    {"LOSAZLEDNOST", LinearKind::Defect, "", "Лоша жлезд. вим.", "", "", 0, "ВИМЕ", "Лоша жлезданост вимена", "", "", 13, false, "Loša žlednost vimena", false},
    {"MALIRAZMAK", LinearKind::Defect, "", "Мали размак сиса", "", "", 0, "ВИМЕ", "Мали размак између сиса – са стране", "", "", 14, false, "Mali razmak između sisa", false},
    {"VISINAZVIMENAS", LinearKind::Score, "", "Висина з.вимена", "", "", 0, "ВИМЕ", "Висина везе задњег вимена (ВВЗВ)", "ниско", "високо", 15, false, "Visina zadnjeg vimena", true},
    {"RAZDELJENOVIME", LinearKind::Defect, "", "Раздељено виме", "", "", 0, "ВИМЕ", "Раздељено виме (са стране)", "", "", 15, false, "Razdeljeno vime sa strane", false},
    {"KONUSNESAPI", LinearKind::Defect, "", "Велики-мали\nразмак сиса", "", "", 0, "ВИМЕ", "Мали или велики размак између сиса-од назад", "", "", 16, false, "Mali/veliki razmak između sisa", false},
    {"CENTRALNILIGAMENT", LinearKind::Score, "", "Цен.лигамент", "", "", 0, "ВИМЕ", "Јачина централног лигамента (ЈЦЛ)", "слаб", "изражен", 16, false, "Centralni ligament", true},
    {"SLABOVIME", LinearKind::Defect, "", "НВВ", "", "", 0, "ВИМЕ", "Неизражене вене вимена", "", "", 17, false, "Neizražene vene vimena", false},
    {"ULEGNUTESLABINE", LinearKind::Defect, "", "ДС", "", "", 0, "ВИМЕ", "Дебеле сисе", "", "", 22, false, "Debele sise", false},
    {"NAPREDSISE", LinearKind::Defect, "", "НСС", "", "", 0, "ВИМЕ", "Напред штрчеће сисе", "", "", 18, false, "Napred stršeće sise", false},
    {"ULEGNUTALEDJA", LinearKind::Defect, "", "ТС", "", "", 0, "ВИМЕ", "Танке сисе", "", "", 23, false, "Tanke sise", false},
    {"DUBINAVIMENAS", LinearKind::Score, "", "Дубина вим.", "", "", 0, "ВИМЕ", "Дубина вимена (ДВ)", "обешено", "плитко", 17, false, "Dubina vimena", true},
    {"LEVKASTESISE", LinearKind::Defect, "", "ЛС", "", "", 0, "ВИМЕ", "Левкасте сисе", "", "", 19, false, "Levkaste sise", false},
    {"PRISISES", LinearKind::Defect, "", "Присисе", "", "", 0, "ВИМЕ", "Присисе", "", "", 24, true, "Prisise", false},
    {"DUZINASISA", LinearKind::Score, "", "Дужина сиса", "", "", 0, "ВИМЕ", "Дужина сиса (ДуС)", "кратке", "дуге", 19, false, "Dužina sisa", true},
    {"SILJATESISE", LinearKind::Defect, "", "ШС", "", "", 0, "ВИМЕ", "Шиљате сисе", "", "", 20, false, "Šiljate sise", false},
    {"PASISES", LinearKind::Defect, "", "Пасисе", "", "", 0, "ВИМЕ", "Пасисе", "", "", 25, true, "Pasise", false},
    {"POLOZAJSISA", LinearKind::Score, "", "Положај з. сиса", "", "", 0, "ВИМЕ", "Положај сиса (ПС)", "штрчеће", "зближене", 18, false, "Položaj sisa", true},
    {"ZVONASTESISE", LinearKind::Defect, "", "ЗвС", "", "", 0, "ВИМЕ", "Звонасте сисе", "", "", 21, false, "Zvonaste sise", false},
    {"NEFUNKCS", LinearKind::Defect, "", "Неф. ч.", "", "", 0, "ВИМЕ", "Нефункционална четврт", "", "", 26, true, "Nefunkcionalna četvrt", false},
};
// Returns a view of a table, not a copy. The tables are constants at namespace scope, so the span,
// and the addresses of rows taken from it in joined, remain valid after the call. The span also
// carries the table's length, 50 rows for Holstein and 45 for each of the other two, which joined
// needs for its size check and its loop bound. A table can therefore grow without a count to be
// kept elsewhere in this function.
std::span<const LinearTraitFacts> factsOf(LinearScheme scheme)
{
    // The switch has no default on purpose of the check it allows: compilers that warn about
    // unhandled enumerators can then point here when a scheme is added. A new scheme also needs
    // its own table, a further entry in the array of linearTraits and a column mapping from
    // linearColumns.
    switch (scheme) {
    case LinearScheme::Holstein:
        return kHolsteinTraits;
    case LinearScheme::Simmental:
        return kSimmentalTraits;
    case LinearScheme::BrownSwiss:
        return kBrownSwissTraits;
    }
    // Reached only by a value that is none of the three enumerators, for instance one cast from a
    // stored number. The empty span makes joined build an empty list in a build without
    // assertions; with assertions on, the size check there stops the program if the mapping does
    // have columns for that value.
    return {};
}

// Pairs row i of the mapping with row i of the facts. For Holstein, index 0 joins the column of
// VISINAKRSTA with the facts whose first number is 1, and index 1 joins ISKRIVLJENOLICE with the
// facts numbered 19. The result keeps the mapping's order, which is neither the order of the
// numbers nor one with scores first; a caller that wants another order sorts for itself, as the
// text export does with exportOrder.
std::vector<LinearTrait> joined(LinearScheme scheme)
{
    // Both lists are asked for with the same scheme. Mixing schemes could pass the size check,
    // since the Simmental and Brown Swiss tables both have 45 rows, and would be noticed only by
    // the comparison of names inside the loop.
    const auto columns = linearColumns(scheme);
    const auto facts = factsOf(scheme);
    // Catches a row added on one side only, before anything is paired. Q_ASSERT is compiled out
    // when QT_NO_DEBUG is defined, so a change to a table or to the mapping should be run once in
    // a debug build; one call of linearTraits for whichever scheme is enough, because it joins all
    // three.
    Q_ASSERT(columns.size() == facts.size());
    std::vector<LinearTrait> traits;
    // The final size is known, so the vector allocates once instead of growing while up to 50 rows
    // are appended.
    traits.reserve(columns.size());
    // The bound tests both sizes because the assertion above may be compiled out. With lists of
    // unequal length the loop then ends at the shorter one and neither is read past its end; the
    // surplus rows of the longer list do not enter the catalogue.
    for (std::size_t i = 0; i < columns.size() && i < facts.size(); ++i) {
        // Equal lengths do not prove equal order, so the names are compared row by row. If two
        // rows were swapped on one side, a column would carry the caption and number of its
        // neighbour. strcmp compares the characters; == on two C strings would compare addresses,
        // which may differ for the same text. The comparison is exact, so the names must agree in
        // case too, unlike in findLinearTrait.
        Q_ASSERT(std::strcmp(columns[i].field, facts[i].field) == 0);
        // The facts are referred to by address rather than copied. That holds because the span
        // leads into a constant table; with a temporary list in its place, the stored pointer
        // would dangle as soon as this function returned. The pointer is never null here, so
        // callers read t.facts without a test, as the text export does.
        traits.push_back({columns[i], &facts[i]});
    }
    return traits;
}

} // namespace

// The rows come in the order of the scheme's table. The span does not own them, and calling again
// for the same scheme yields the same elements at the same addresses, so a caller may keep a
// pointer to a trait. The text export relies on this when it collects pointers, sorts them and
// uses them after the span is gone. The elements are const, so one caller cannot alter what
// another sees.
std::span<const LinearTrait> linearTraits(LinearScheme scheme)
{
    // The first call, for whichever scheme, builds the lists of all three; later calls only index
    // the array. Initialization of a local static is guarded by the language, so two threads
    // calling at once get one finished catalogue. Building on first use also avoids depending on
    // the order in which globals of other source files are initialized. The array and its vectors
    // are const, so nothing is appended later and no reallocation can move a trait that someone
    // points to.
    static const std::array<std::vector<LinearTrait>, 3> all{
        joined(LinearScheme::Holstein), joined(LinearScheme::Simmental), joined(LinearScheme::BrownSwiss)};
    // The enumerator's numeric value is the index, so the three joined calls above must stand in
    // the order of the enumerators' values, counted from 0: the first entry answers for value 0,
    // the last for value 2. operator[] does not check the range, so a scheme must be one of the
    // three. Unlike factsOf, which answers an unknown value with an empty span, this line has no
    // fallback.
    return all[std::size_t(scheme)];
}

// Looks up a trait by its field name, with or without the table prefix and in any letter case. The
// scheme decides the outcome: "GRL:visinakrstas" finds a row for Simmental and Brown Swiss, but
// none for Holstein, whose field is VISINAKRSTA without the final S. SLABOVIME is found for
// Holstein and Brown Swiss, each time with different captions. The returned pointer belongs to the
// catalogue: it stays valid and must not be deleted.
const LinearTrait *findLinearTrait(LinearScheme scheme, QStringView field)
{
    // Just this one prefix is removed, and only once: "grl:HROMOST" becomes "HROMOST", while a
    // name with another table's prefix keeps it and so matches nothing. mid(4) drops the four
    // characters of "GRL:" by narrowing the view, so no text is copied and the caller's string is
    // unchanged.
    if (field.startsWith(u"GRL:", Qt::CaseInsensitive))
        field = field.mid(4);
    // A plain scan is enough for at most 50 rows, and no second index has to be kept in step with
    // the tables. The whole name must match, not just its beginning, and surrounding blanks are
    // not trimmed. Reading the name as Latin-1 suits the field names, which are plain ASCII; the
    // captions hold Cyrillic and accented letters and could not be read that way.
    for (const LinearTrait &t : linearTraits(scheme))
        if (field.compare(QLatin1String(t.field()), Qt::CaseInsensitive) == 0)
            return &t;
    // An unknown name is an ordinary outcome and not an error, so callers have to test for null.
    // An empty name ends here as well, and so does "GRL:" alone, because no row has an empty field
    // name.
    return nullptr;
}

} // namespace krave
