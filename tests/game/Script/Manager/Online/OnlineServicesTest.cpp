// The online-service slots: the null implementations answer until a service is installed, and a
// dropped token takes exactly its own service out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Script/Manager/Online/OnlineServices.hpp"

namespace {
class CountingRanking final : public Online::Ranking {
public:
    explicit CountingRanking(std::string name) : m_name(std::move(name)) {}
    std::optional<std::string> displayName() override { return m_name; }
    void sendScoreWithStage(double, const std::string&, const std::string&) override { ++sent; }
    int sent = 0;

private:
    std::string m_name;
};
}  // namespace

TEST(OnlineServicesTest, TheNullImplementationsAnswerAsADesktopWithoutTheServices) {
    Online::Slots slots;
    EXPECT_FALSE(slots.ranking().displayName());
    EXPECT_FALSE(slots.gameNetwork().isSignedIn());
    EXPECT_FALSE(slots.gameNetwork().showLeaderboards());
    bool continued = false;
    slots.gameNetwork().login([&] { continued = true; });
    EXPECT_FALSE(continued);
    std::vector<std::string> answers;
    slots.rating().show([&](const std::string& a) { answers.push_back(a); });
    EXPECT_EQ(answers, (std::vector<std::string>{"later"}));  // at once, before show() returned
}

TEST(OnlineServicesTest, TokensInstallAndRemoveTheirOwnServiceInAnyOrder) {
    Online::Slots slots;
    CountingRanking a("a"), b("b");
    auto ta = std::make_unique<ServiceSlot<Online::Ranking>::Registration>(slots.rankingSlot().install(a));
    auto tb = slots.rankingSlot().install(b);
    EXPECT_EQ(slots.ranking().displayName(), "b");
    ta.reset();  // out of order: b stays
    EXPECT_EQ(slots.ranking().displayName(), "b");
    tb.reset();
    EXPECT_FALSE(slots.ranking().displayName());
    slots.ranking().sendScoreWithStage(1, "HiScore", "1");
    EXPECT_EQ(a.sent + b.sent, 0);
}
