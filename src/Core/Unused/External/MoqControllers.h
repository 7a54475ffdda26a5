#pragma once

#include "Core/External/FacebookController.h"
#include "Core/External/FirebaseController.h"
#include "Core/External/IAppsFlyerController.h"

namespace Ember {

/// For a build without the attribution service.
class MoqAppsflyerController final : public IAppsFlyerController {
public:
    void SendBankShowEvent() override {}
    void SendBankMoreEvent() override {}
    void SendBankOpenEvent() override {}
    void SendLevelStartEvent(int) override {}
    void SendLevelEvent(int) override {}
    void SendPurchaseEvent(float, const std::string&, const std::string&) override {}
    std::string GetGpsAdid() const override { return {}; }
    void SendVirtualPurchaseEvent() override {}
    void SendTutorialEndEvent() override {}
};

/// For a build without the app-events service.
class MoqFacebookController final : public IFacebookController {
public:
    void SendPurchaseEvent(float, const std::string&) override {}
    void SendLevelEvent(int) override {}
    void Init() override {}
    void TryInit() override {}
    void SendTutorialEnd() override {}
};

/// For a build without the analytics service.
class MoqFirebaseController final : public IFirebaseController {
public:
    void SendLevelEvent(int) override {}
};

} // namespace Ember
