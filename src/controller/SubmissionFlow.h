/// Takes a saved creation to the online gallery: the e-mail prompt, the upload of the file, then the record of it.
#pragma once

#include "platform/time/Handle.h"

#include <QString>

#include <memory>

namespace zepta {

class ApplicationVO;
class FileSaveToServerManager;
class FinalZEPTA;
class InternetConnectionManager;
struct HttpReply;
struct UploadReply;

/// A submission ends in the section "share", in the checkout if it was made for a purchase, or in the error section.
/// Leaving the section with the back key gives it up.
class SubmissionFlow {
public:
    explicit SubmissionFlow(FinalZEPTA& app);
    ~SubmissionFlow();

    void showContestPrompt();
    /// Starts the submission, leaving out what the site has already. A purchase sends the product's snapshot first.
    void checkImageUploadedStatus(bool pProductPurchase = false);

private:
    void onProductImageSaveComplete();
    void uploadImage();
    void verifiedUpload(bool siteAnswers);
    void onImageUploadComplete(const UploadReply& reply);
    void sendUserInfoToBackend();
    void onDrupalReply(const HttpReply& reply, const QString& fileName);
    void stop();

    FinalZEPTA& _app;
    ApplicationVO& _appVO;
    bool _productPurchase = false;
    bool _userIsWaiting = false;
    std::unique_ptr<InternetConnectionManager> _internetConnectionManager;
    std::unique_ptr<FileSaveToServerManager> _uploader;
    Handle _timer;
    Handle _submission;
    Handles _listeners;
};

} // namespace zepta
