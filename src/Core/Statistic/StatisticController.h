#pragma once

#include "Core/Statistic/IStatisticController.h"

#include <functional>
#include <memory>
#include <mutex>

namespace Ember {

class StatisticDataAccess;
class StatisticEventsPool;
class StatisticSender;

/// Turns records into bodies for the sender, which it starts and stops. Making one counts an enter and a session.
class StatisticController final : public IStatisticController {
public:
    /// Gives null when there is no statistics server.
    using SenderFactory = std::function<std::unique_ptr<StatisticSender>()>;

    StatisticController(StatisticDataAccess& data, StatisticEventsPool& pool, SenderFactory makeSender);
    ~StatisticController() override;

    bool IsInstall() const override { return _isInstall; }
    void SendEvent(std::unique_ptr<BaseStatisticEvent> record) override;
    void Init() override;

private:
    void ReplaceSender(std::unique_ptr<StatisticSender> sender);

    StatisticDataAccess& _data;
    StatisticEventsPool& _pool;
    SenderFactory _makeSender;
    bool _isInstall = false;

    std::mutex _mutex; // an error record may arrive on any thread while the sender comes or goes
    std::unique_ptr<StatisticSender> _sender;
};

} // namespace Ember
