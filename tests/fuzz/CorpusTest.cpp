/*
 * Runs the inputs that each fuzz target supplies as ordinary tests, one per target and named after
 * it, with feed() reporting faults as failed expectations.
 */
#include "fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

namespace zepta {
namespace {

using Corpus = testing::TestWithParam<FuzzTarget>;

TEST_P(Corpus, DoesNoHarm)
{
    constexpr int enoughToTell = 200;
    for (const QByteArray& input : GetParam().inputs()) {
        SCOPED_TRACE(testing::PrintToString(input.left(enoughToTell).toStdString()));
        GetParam().feed(input);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Corpus, testing::ValuesIn(FuzzTarget::all()), testing::PrintToStringParamName());

} // namespace
} // namespace zepta
