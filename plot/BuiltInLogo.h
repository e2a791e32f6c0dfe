// The logo the sheets carry when no company logo file exists.
#pragma once

#include <QImage>

QImage BuiltInLogo();
