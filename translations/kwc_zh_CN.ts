<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>KWC::PlaybackTimeline</name>
    <message>
        <source>Video types</source>
        <translation>视频类型</translation>
    </message>
</context>
<context>
    <name>KWC::QCalendarCtrl</name>
    <message>
        <source>Jan</source>
        <translation>1月</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>2月</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>3月</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>4月</translation>
    </message>
    <message>
        <source>May</source>
        <translation>5月</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>6月</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>7月</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>8月</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>9月</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>10月</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>11月</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>12月</translation>
    </message>
    <message>
        <source>, has recordings</source>
        <translation>，有录像</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Choose year</source>
        <translation>选择年份</translation>
    </message>
    <message>
        <source>Choose month</source>
        <translation>选择月份</translation>
    </message>
</context>
<context>
    <name>KWC::QPlayProgressDrawer</name>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>No play time</source>
        <translation>无播放时间</translation>
    </message>
    <message>
        <source>Showing %1 to %2</source>
        <translation>显示 %1 至 %2</translation>
    </message>
    <message>
        <source>Tag at %1</source>
        <translation>%1 的标记</translation>
    </message>
    <message>
        <source>Video types</source>
        <translation>视频类型</translation>
    </message>
</context>
<context>
    <name>KWC::VtLineEditWithDirButton</name>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
</context>
<context>
    <name>QBtnMgr</name>
    <message>
        <source>QBtnMgr</source>
        <translation>按钮栏</translation>
    </message>
</context>
<context>
    <name>QNotifyDlg</name>
    <message>
        <source>QNotifyDlg</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>还有 %n 条</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>CharacterFont</source>
        <translatorcomment>Font family of the pixmap buttons: the stock Simplified Chinese sans-serif family.</translatorcomment>
        <translation>Noto Sans CJK SC</translation>
    </message>
</context>
</TS>
