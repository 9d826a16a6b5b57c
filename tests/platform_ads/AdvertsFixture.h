#pragma once
// A UI runtime with the house-advert service bound, for the advert tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/ads/LocalAdverts.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/UiFixture.h"

class AdvertsFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::ads::AdvertService::use(&adverts);
        adverts.onRewardEarned = [this] { ++rewards; };
        platform::logsink::takeNew();
    }
    void TearDown() override {
        platform::ads::AdvertService::use(nullptr);
        UiFixture::TearDown();
    }
    platform::GameObject* find(const std::string& name) { return rt.scene().find(name); }
    bool present(const std::string& name) { return find(name) != nullptr; }
    // Loads one advert of that kind and waits until it is there.
    void loadNow(platform::ads::AdvertKind kind) {
        adverts.load(kind);
        rt.runFor(adverts.times().load + 0.1);
        ASSERT_TRUE(adverts.loaded(kind));
    }
    // A tap on the centre of the active control with that name.
    void tapControl(const std::string& name) {
        platform::GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        tap(o->getComponent<platform::ui::RectTransform>()->screenRect().center());
    }

    platform::ads::LocalAdverts adverts{rt};
    // Rewards the service reported (while no advert component takes its notification).
    int rewards = 0;
};
