#pragma once

#include <QString>

#include <stdexcept>

namespace varnhold {

// An error the artist reads: the message is shown as it stands, the path says which file it was about.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& path = {})
        : std::runtime_error(message.toStdString()), message_(message), path_(path) {}

    const QString& Message() const { return message_; }
    const QString& Path() const { return path_; }

private:
    QString message_;
    QString path_;
};

} // namespace varnhold
