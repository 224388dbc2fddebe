#pragma once

#include "shell/AbstractContent.h"

namespace zepta {

/// The page that tells the user what `appVO.errorCode` means.
class ErrorContent : public AbstractContent {
public:
    using AbstractContent::AbstractContent;

    void layout() override;

    /// The text of the last visit.
    const QString& message() const { return _message; }

private:
    QString _message;
};

} // namespace zepta
