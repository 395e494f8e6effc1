#include "core/constant_data.h"

namespace cc {

// What the game keeps and where, truthfully: everything stays on this device.
const char* const ConstantData::AgreeString =
    "欢迎来到《极速超车》！开始游戏之前，请阅读以下说明。\n"
    "1. 本游戏只在这台设备上保存您的游戏进度：金币、车辆与改装、已解锁的地点、最高分和设置。\n"
    "2. 这些数据不会发送到任何地方：游戏不联网上传，不收集个人信息，不含广告追踪或统计分析。\n"
    "3. 只有当您点击社交主页、评分或反馈邮件按钮时，游戏才会用您设备上的浏览器或邮件程序打开对应的地址；"
    "邮件内容在发送前由您自己查看和决定。\n"
    "4. 删除游戏或清除游戏数据，即可删除全部进度。\n"
    "点击“同意”即表示您已阅读并接受以上说明。";

}  // namespace cc
