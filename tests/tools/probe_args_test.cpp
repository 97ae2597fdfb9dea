// Command lines the probe refuses: each with exit status 2, nothing on standard output and a
// one-line reason on standard error that names what is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/probe_fixture.h"

namespace orpa::probetest {
namespace {

struct Refusal {
    std::vector<std::string> words;  // "@" stands for a valid project file
    const char* reason;              // part of the reason on standard error
};

const Refusal kRefusals[] = {
    {{}, "no subcommand"},
    {{"frob", "@"}, "unknown subcommand \"frob\""},
    {{"load"}, "no project file given"},
    {{"load", "@", "@"}, "more than one project file"},
    {{"load", "@", "--area", "1"}, "unknown option --area"},
    {{"load", "@", "-x"}, "unknown option -x"},
    {{"rigging", "@", "--data", "/tmp"}, "unknown option --data"},
    {{"rigging", "--points=3", "@"}, "unknown option --points"},
};

class ProbeRefusal : public ProbeTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ProbeRefusal, IsRefusedWithItsReason) {
    const std::string file = WriteProject("p.lad", FlownStandardProject());
    std::vector<std::string> words = GetParam().words;
    std::replace(words.begin(), words.end(), std::string("@"), file);
    const ProbeRun r = Run(words);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find(GetParam().reason), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ProbeRefusal, ::testing::ValuesIn(kRefusals));

}  // namespace
}  // namespace orpa::probetest
