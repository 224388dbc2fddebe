/// Fetches the user's record, merges it into the model and posts the result back, all unseen.
#pragma once

#include "platform/device/HttpRequests.h"
#include "platform/scene/EventSource.h"
#include "services/UserDataVO.h"

namespace zepta {

class ApplicationVO;
class SubmittedImagesManager;

/// Sends DEBUG_MESSAGE and the ON_USER_DATA_ events.
class UserDataManager : public EventSource {
public:
    UserDataManager(ApplicationVO& appVO, Http& http, SubmittedImagesManager& submitted);

    /// Does nothing for an empty name.
    void get(const QString& userName);
    void put(const UserDataVO& record);

private:
    void onUserDataLoaded(const HttpReply& reply);
    UserDataVO merge(const UserDataVO& server);

    ApplicationVO& _appVO;
    SubmittedImagesManager& _submitted;
    HttpRequests _requests;
};

} // namespace zepta
