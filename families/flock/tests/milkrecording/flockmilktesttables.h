#pragma once
// The record types a flock program's milk fixture names
// (families/flock/tests/laboratory/flockmilkfixture.h reads them), in one line of the
// program's struct:
//
//   struct Sheep : flockmilktest::MilkTestTables<ovcetest::EngineTest, ovce::VLASNICI, ovce::Ovce, ovce::PJAG,
//                                                ovce::UPARENO, ovce::KPROIZ, ovce::KMLEKO, ovce::FMLEKO, ovce::FMAST> { ... };

namespace flockmilktest {

// The program's engine test; its owners, register and births; the samples'
// pairings, the lactations and their test days; the milk and fat factors.
template<class EngineT, class Owners, class Animals, class Births, class Pairings, class Lactations, class TestDays,
         class MilkFactors, class FatFactors>
struct MilkTestTables
{
    using EngineTest = EngineT;
    using VLASNICI = Owners;
    using Ovce = Animals;
    using PJAG = Births;
    using UPARENO = Pairings;
    using KPROIZ = Lactations;
    using KMLEKO = TestDays;
    using FMLEKO = MilkFactors;
    using FMAST = FatFactors;
};

} // namespace flockmilktest
