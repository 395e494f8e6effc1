/*
 * Keeps the interface texts as one CSV table compiled into the program and publishes them to a
 * World as a text resource. The table is a constant that both functions read and neither changes.
 * Registration copies it into a fresh text asset, adds rows for locations that carry a title, and
 * hands the asset to the World's text store. The other function gives out the bare constant, so
 * its text lacks those added rows. Location recipes are read once per registration, so a recipe
 * has to be in the list by then to get its row.
 */
#include "content/localization/localization_dictionary.h"

#include <memory>
#include <string>

#include "content/locations/locations.h"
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
label_buy,BUY,购买
label_cancel,CANCEL,取消
label_showroom,SHOWROOM,展厅
label_free_video,FREE,免费
label_video,VIDEO,视频
label_video_not_ready,No video is available right now. Please try again later.,暂时没有可观看的视频，请稍后再试。
label_free_stuff,FREE CASH,免费金币
label_facebook_like,Like us on Facebook,在 Facebook 上点赞
label_instagram_follow,Follow us on Instagram,在 Instagram 上关注
label_youtube_subscribe,Subscribe on YouTube,在 YouTube 上订阅
label_watch_video,Watch a video,观看视频
label_new_car,NEW,新车
label_extra_life,+1 LIFE,额外生命
label_offer_ends,Offer ends in,优惠剩余
label_free_100k,"Your cash was damaged, so here is 100,000 cash on us!",你的金币数据异常，我们赠送你 100,000 金币！
label_game_title,CLOSE CALL,极速超车
label_rating_speed,Speed,速度
label_rating_handling,Handling,操控
label_rating_braking,Braking,刹车
label_rating_top_speed,Top speed,极速
label_paint,PAINT,涂装
label_wheels,WHEELS,轮毂
label_vinyl,VINYL,贴纸
label_upgrade,UPGRADE,升级
label_style_micro,Microcar,微型车
label_style_hatchback,Hatchback,两厢车
label_style_sedan,Sedan,三厢轿车
label_style_estate,Estate,旅行车
label_style_coupe,Coupé,轿跑
label_style_pickup,Pickup,皮卡
label_style_suv,SUV,越野车
label_style_van,Van,厢式车
label_style_muscle,Muscle car,肌肉车
label_style_roadster,Roadster,敞篷跑车
label_style_sports,Sports car,跑车
label_style_supercar,Supercar,超级跑车
label_style_police,Police car,警车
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
label_replay_saved,The replay of this run was saved:%1,本局录像已保存：%1
label_replay_not_saved,The replay could not be saved (%1),录像未能保存（%1）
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
label_no_crash,NO CRASH,无碰撞
label_play,PLAY,开始游戏
label_settings,SETTINGS,设置
label_back,BACK,返回
label_yes,YES,是
label_no,NO,否
label_sign_in,SIGN IN,登录
label_sign_out,SIGN OUT,退出登录
label_question,?,？
label_leaderboard,LEADERBOARD,排行榜
label_achievements,ACHIEVEMENTS,成就
label_facebook,Facebook,Facebook
label_twitter,Twitter,Twitter
label_info,INFO,游戏说明
label_rate_me,RATE US,给我们评分
label_send_mail,FEEDBACK,意见反馈
label_other_game,MORE GAMES,更多游戏
label_exit_question,Quit Close Call?,确定要退出《极速超车》吗？
label_thanks_for_playing,Thanks for playing! Your progress is kept on this device.,感谢游玩！您的进度已保存在本机。
label_rate_question,Enjoying Close Call? Please rate it in the store!,喜欢《极速超车》吗？请到应用商店给我们评分吧！
label_rate_now,RATE NOW,去评分
label_rate_later,LATER,以后再说
label_rate_never,NEVER,不再提醒
label_info_title,HOW TO PLAY,游戏说明
label_game_modes_details,"Modes: endless on a one-way or two-way road, a 100-second time trial, a free ride, the daily run and the police chase.",模式：单行道或双行道无尽模式、100 秒计时赛、自由驾驶、每日挑战和警察追击。选择地点后即可出发。
label_more_cash_details,"More cash: drive fast, overtake close, use the oncoming lanes and keep top speed; the run's earnings go to your garage.",赚更多金币：开得快、贴近超车、驶入逆行车道并保持极速，每局结束后收入都会存入车库。
label_more_scores_details,"Higher scores: close overtakes build a combo; a crash ends an endless run, so brake in time.",更高分数：连续的极限超车会累积连击；无尽模式撞车即结束，记得及时刹车。
label_ggs_reminder,Sign in to the game service for leaderboards and achievements.,登录游戏服务即可使用排行榜和成就。
label_ggs_error,The game service is unavailable: this version is not connected to any online service.,游戏服务暂不可用：这个版本没有连接任何在线服务。
label_gfx_to_low,Switch to normal graphics? Simpler pictures run smoother.,切换到普通画质吗？画面更简洁，运行更流畅。
label_performance_warning,High graphics can slow some devices down. Switch to high?,高画质可能会让部分设备变慢。确定切换到高画质吗？
label_card_sound,SOUND AND PICTURE,声音与画面
label_card_driving,DRIVING,驾驶
label_graphics,GRAPHICS,画质
label_left_hand_traffic,LEFT-HAND TRAFFIC,靠左行驶
label_tilt_calibration,TILT,重力校准
label_calibrate,CALIBRATE,校准
label_calibration_reset,RESET,重置
label_calibration_hint,"Hold the device as you will play, press calibrate and keep it still for 3 seconds.",按照游戏时的姿势拿好设备，点击“校准”并保持 3 秒不动。
label_calibrated,Calibrated,已校准
label_not_calibrated,Not calibrated,未校准
label_language,LANGUAGE,语言
label_show_frame_rate,SHOW FRAME RATE,显示帧率
label_switch_language,SWITCH,切换语言
label_language_note,The interface is in Chinese.,界面语言为中文。
label_privacy_title,Privacy and terms,隐私政策与用户协议
label_agree,AGREE,同意
label_refuse,DISAGREE,不同意
label_refused_note,The game starts once you agree.,同意以上说明后即可开始游戏。
label_maxed_out,MAXED OUT,已满级
label_custom_color,CUSTOM,自定义
label_no_vinyl,NONE,无
label_choose_mode,CHOOSE A MODE,选择模式
label_choose_location,CHOOSE A LOCATION,选择地点
label_best_score,BEST,最高
label_mode_one_way,ENDLESS ONE-WAY,无尽单行道
label_mode_two_way,ENDLESS TWO-WAY,无尽双行道
label_mode_time_trial,TIME TRIAL,计时赛
label_mode_relax,FREE RIDE,自由驾驶
label_mode_daily,DAILY RUN,每日挑战
label_mode_police,POLICE CHASE,警察追击
label_daily_opens_in,OPENS IN,开放倒计时
label_relax_note,"No game over, your traffic",无失败，自选车流
label_police_needs_car,Needs the police car,需要警车
label_need_police_car,The police chase is driven in the police car. Get it in the garage?,警察追击需要驾驶警车。去车库看看？
label_to_garage,GARAGE,去车库
label_traffic_density,TRAFFIC DENSITY,车流密度
label_unlock,UNLOCK,解锁
label_location_suburb,SUBURB,郊区
label_location_desert,DESERT,沙漠
label_location_snow,SNOW,雪地
label_location_city_night,CITY AT NIGHT,城市夜景
label_location_rainy,RAIN,雨天
label_location_autumn,AUTUMN,秋日
)csv";

}  // namespace

// Gives direct access to the constant table, without building an asset or needing a World. The
// pointer refers to static storage: it stays valid for the whole run, and the caller must neither
// free it nor write through it. The text starts with the header row KEY,English,Chinese and ends
// with a line break. Code that needs the names brought by location recipes has to read the
// registered resource instead, because those rows are added only there.
const char* localizationCsv() { return kCsv; }

// Builds a new asset on each call, so several Worlds can each have their own copy. The loop makes
// a row from a recipe's name and title: a name of harbor with the title Harbour gives
// "label_location_harbor,Harbour" and a line break. A null title is tested before its first
// character is read, and null or empty titles add nothing, which suits locations whose names are
// already in the table. The title goes in as it stands, without quoting, so a comma, quote or line
// break inside it would change how the row splits into fields.
void registerLocalizationDictionary(World& world) {
    // The asset is held by a shared pointer from the start because the text store receives it that
    // way at the end. Until then this function is its sole owner and can still edit the text
    // freely.
    auto asset = std::make_shared<TextAsset>();
    // The asset carries the same word that serves as its key in the text store below, so renaming
    // one means renaming the other, along with whatever looks the resource up.
    asset->name = "Localization";
    // This copies the characters into the asset's own string, so the rows appended next leave the
    // constant untouched. The constant ends with a line break after its last row, and the first
    // added row relies on that: without it, the new key would run on from the Chinese name of the
    // autumn location and both rows would be spoiled.
    asset->text = kCsv;
    // A location that brings its own name (a new recipe file) adds its row.
    for (const LocationRecipe* loc : locationRecipes())
        if (loc->title && *loc->title) asset->text += std::string("label_location_") + loc->name + "," + loc->title + "\n";
    // Storing comes last so that the text is complete, with all location rows in it, before anyone
    // can find it under this key. The move hands this function's share of the ownership over and
    // leaves the local pointer empty, so any further change to the asset belongs above this line.
    world.resources().texts().put("Localization", std::move(asset));
}

}  // namespace cc
