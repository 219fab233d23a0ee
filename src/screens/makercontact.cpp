// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "screens/makercontact.h"

namespace {

const QString EmailAddress = QStringLiteral("info@melbrix.example");
// As people write it, and as the screen shows it.
const QString WebAddress = QStringLiteral("www.melbrix.example");
const QString WebScheme = QStringLiteral("https://");
const QString MailSubject = QStringLiteral("Een bedenking, een vraagje, ... voor MELBRIX.");

} // namespace

QString MakerContact::emailAddress()
{
    return EmailAddress;
}

QString MakerContact::webAddress()
{
    return WebAddress;
}

// A mail link carries no raw spaces: the subject goes percent-encoded, and
// the mail program shows it decoded again.
QUrl MakerContact::mailLink()
{
    const QByteArray encoded = "mailto:" + EmailAddress.toUtf8() + "?subject=" + QUrl::toPercentEncoding(MailSubject);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

// The desktop needs the scheme to know the address is a web page.
QUrl MakerContact::webLink()
{
    return QUrl(WebScheme + WebAddress + QLatin1Char('/'), QUrl::StrictMode);
}
