/*
 * Measures a word in each font on its own thread, then calls done on that thread; the destructor
 * waits for both.
 */
#include "FontWarmUp.h"

#include <QFontMetrics>

FontWarmUp::FontWarmUp(QList<QFont> fonts, std::function<void()> done)
    : m_thread([this, fonts = std::move(fonts), done = std::move(done)] {
          for (const QFont& font : fonts)
              QFontMetrics(font).horizontalAdvance(QStringLiteral("BrawnQuest"));
          m_done = true;
          if (done)
              done();
      })
{
}

FontWarmUp::~FontWarmUp()
{
    m_thread.join();
}
