#pragma once
// Runs a test once for each deliverable.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "Variant.h"

namespace zt {

// A deliverable in the output of GoogleTest (a failing case, --gtest_list_tests)
// by its name instead of its address.
inline void PrintTo(const Variant* v, std::ostream* os) { *os << (v ? v->name : std::string("no variant")); }

} // namespace zt

namespace zt::test {

class EachVariant : public ::testing::TestWithParam<const Variant*> {
protected:
    const Variant& V() const { return *GetParam(); }
    bool IsUhf() const { return GetParam() == &UhfVariant(); }
};

inline std::string VariantName(const ::testing::TestParamInfo<const Variant*>& info) { return info.param->name; }

#define ZT_INSTANTIATE_FOR_BOTH_VARIANTS(Suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(Variants, Suite, ::testing::Values(&::zt::VhfVariant(), &::zt::UhfVariant()), \
                             ::zt::test::VariantName)

// Runs a suite whose parameter is std::tuple<const Variant*, Case> for every case
// of the table on both deliverables; each test is named after the deliverable and
// the case's name ("ZT_VHF_Reverse").
#define ZT_INSTANTIATE_FOR_BOTH_VARIANTS_AND_CASES(Suite, cases)                                                \
    INSTANTIATE_TEST_SUITE_P(                                                                                   \
        Cases, Suite,                                                                                           \
        ::testing::Combine(::testing::Values(&::zt::VhfVariant(), &::zt::UhfVariant()), ::testing::ValuesIn(cases)), \
        [](const auto& info) { return std::get<0>(info.param)->name + "_" + std::get<1>(info.param).name; })

} // namespace zt::test
