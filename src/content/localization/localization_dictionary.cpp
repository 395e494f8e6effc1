#include "content/localization/localization_dictionary.h"

#include <memory>

#include "platform/engine/text_asset.h"
#include "platform/engine/world.h"

namespace cc {

namespace {

// KEY,English,Chinese. "%1" is filled in by the label operations.
constexpr const char* kCsv = R"csv(KEY,English,Chinese
label_go,GO!,出发！
label_watch,Watch,观看
label_waiting,Waiting...,请稍候…
label_tilt,Tilt,重力感应
label_touch,Touch,触屏按键
label_analog,Wheel,方向盘
label_manual,Manual,手动油门
label_auto,Auto,自动油门
label_high,High,高
label_normal,Normal,普通
label_best_local,Best scores,最高分
label_best_gc,Leaderboard,排行榜
label_need_cash,You need %1 more cash,还需要 %1 金币
label_buy_car,"Buy this car for %1?",确定花费 %1 金币购买这辆车吗？
label_buy_location,"Unlock this location for %1?",确定花费 %1 金币解锁这个地点吗？
label_congrats,Congratulations!,恭喜！
label_reward,You earned %1 cash!,你获得了 %1 金币！
label_video_no_reward,Watch the whole video to get the reward.,完整观看视频才能获得奖励。
label_suspect_escaped,The suspect escaped!,嫌犯逃跑了！
label_loading,Loading...,加载中…
label_type_message,Type your message here,请在此输入您的留言
label_mail_subject,Suggestion/Bug Report from user:,用户建议/问题反馈：
label_score,SCORE,得分
label_distance,DISTANCE,里程
label_km,km,公里
label_speed_unit,km/h,公里/时
label_cash,CASH,金币
label_time_left,TIME,时间
label_combo,COMBO,连击
label_opposite,ONCOMING,逆行
label_top_speed,TOP SPEED,极速
label_close_chase,CLOSE CHASE,紧追
label_suspect_health,SUSPECT,嫌犯
label_suspect_neutralized,SUSPECT NEUTRALIZED!,嫌犯已制服！
label_game_over,GAME OVER,游戏结束
label_time_up,TIME UP!,时间到！
label_you_scored,YOU SCORED,你的得分
label_your_daily_bonus,YOUR DAILY BONUS,今日奖励
label_new_record,NEW RECORD!,新纪录！
label_miles_driven,Distance driven,行驶里程
label_close_overtakes,Close overtakes,极限超车
label_time_at_top_speed,Time at top speed,极速时间
label_opposite_direction,Time in oncoming lanes,逆行时间
label_neutralized_suspects,Suspects neutralized,制服嫌犯
label_close_chase_time,Close chase time,紧追时间
label_no_crash_bonus,No-crash bonus,无碰撞奖励
label_total,TOTAL,总计
label_main_menu,MAIN MENU,主菜单
label_garage,GARAGE,车库
label_play_again,PLAY AGAIN,再玩一次
label_restart,RESTART,重新开始
label_resume,RESUME,继续
label_options,OPTIONS,设置
label_paused,PAUSED,已暂停
label_ok,OK,确定
label_continue,CONTINUE,继续
label_no_thanks,NO THANKS,不用了
label_daily_continue,Watch a video for 50 more seconds?,观看视频再获得 50 秒？
label_watch_500,Watch a video for 500 cash,观看视频获得 500 金币
label_watch_offer,Watch a video for 500 cash?,观看视频获得 500 金币？
label_share,SHARE,分享
label_dont_forget_brakes,Don't forget the brakes!,别忘了刹车！
label_tutorial_speed,Drive above 100 for top-speed points and combos!,时速超过 100 可获得极速加分和连击！
label_brake_helper,Touch here to brake,按这里刹车
label_gas_helper,Touch here to accelerate,按这里加速
label_auto_acc_helper,The car accelerates by itself; touch here to brake,车辆会自动加速；按这里刹车
label_sound,SOUND,音效
label_music,MUSIC,音乐
label_steering,STEERING,转向方式
label_acceleration,ACCELERATION,油门方式
label_horn,HORN,喇叭
label_headlamp,HEADLIGHT FLASH,闪灯
label_siren,SIREN,警笛
label_flash,FLASH,闪灯
label_gas,GAS,油门
label_brake,BRAKE,刹车
label_pause,II,II
label_menu_placeholder,Main menu (coming soon),主菜单（即将推出）
label_garage_placeholder,Garage (coming soon),车库（即将推出）
label_start_race,START A RACE,开始比赛
label_no_crash,NO CRASH,无碰撞
label_privacy_title,Privacy and terms,隐私政策与用户协议
label_agree,AGREE,同意
label_refuse,DISAGREE,不同意
label_refused_note,The game starts once you agree.,同意以上说明后即可开始游戏。
)csv";

}  // namespace

const char* localizationCsv() { return kCsv; }

void registerLocalizationDictionary(World& world) {
    auto asset = std::make_shared<TextAsset>();
    asset->name = "Localization";
    asset->text = kCsv;
    world.resources().texts().put("Localization", std::move(asset));
}

}  // namespace cc
