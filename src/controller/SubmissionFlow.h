/// Takes a saved creation to the online gallery: the e-mail prompt, the upload of the file, then the record of it.
#pragma once

#include "platform/time/Handle.h"
#include "settings/ErrorCode.h"

#include <QString>

#include <memory>

class QJsonValue;

namespace zepta {

class ApplicationVO;
class FileSaveToServerManager;
class FinalZEPTA;
class InternetConnectionManager;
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
    void disableDeleteButton();
    void onContestEmailDialogValid(const QString& address);
    void onProductImageSaveComplete();

    void uploadImage();
    void verifiedUpload(bool siteAnswers);
    void onImageUploadProgress(double share);
    void onUploadTimeout();
    void onImageUploadError(ErrorCode code);
    void onImageUploadComplete(const UploadReply& reply);

    void sendUserInfoToBackend();
    void onDrupalSendSuccess(const QJsonValue& answer, const QString& fileName);
    void onDrupalSendError(ErrorCode code);

    /// Ends every step but a record that is already on its way.
    void stop();

    FinalZEPTA& _app;
    ApplicationVO& _appVO;
    bool _productPurchase = false;
    bool _userIsWaiting = false;
    std::unique_ptr<InternetConnectionManager> _internetConnectionManager;
    std::unique_ptr<FileSaveToServerManager> _uploader;
    Handle _uploadTimer;
    Handle _delayedRecord;
    Handle _submission;
    Handles _listeners;
};

} // namespace zepta
