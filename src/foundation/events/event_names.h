#pragma once

// Names for the global event bus.

namespace OrvixEvents::GlobalEvents {
inline constexpr char RefreshProp[] = "RefreshProp";
inline constexpr char RefreshCoins[] = "RefreshCoins";
inline constexpr char ShowTips[] = "ShowTips";
inline constexpr char Refresh_Language[] = "Refresh_Language";
inline constexpr char Refresh_Task[] = "Refresh_Task";
inline constexpr char OnRefreshLanguage[] = "OnRefreshLanguage";
inline constexpr char Refresh_TaskTip[] = "Refresh_TaskTip";
inline constexpr char RefreshRedPoint[] = "RefreshRedPoint";
inline constexpr char RefreshSignRedPoint[] = "RefreshSignRedPoint";
}  // namespace OrvixEvents::GlobalEvents

namespace OrvixEvents_OS::OSEvents {
inline constexpr char OnFreshRealMoneyNum[] = "OnFreshRealMoneyNum";
inline constexpr char RequestWithDrawState[] = "RequestWithDrawState";
inline constexpr char LoadLoadCountryIcon[] = "LoadLoadCountryIcon";
inline constexpr char ChangeCountryRefresh[] = "ChangeCountryRefresh";
inline constexpr char FRB_Refresh[] = "FRB_Refresh";
inline constexpr char OnFreshIsShowRp[] = "OnFreshIsShowRp";
inline constexpr char OnFreshWithdrawTips[] = "OnFreshWithdrawTips";
inline constexpr char OnRefreshProductIcon[] = "OnRefreshProductIcon";
inline constexpr char OnRefreshProp_Box[] = "OnRefreshProp_Box";
}  // namespace OrvixEvents_OS::OSEvents

namespace OrvixEvents_OS::UIEvents {
inline constexpr char OnCurrencyChange[] = "OnCurrencyChange";
inline constexpr char OnAnyWindowClose[] = "OnAnyWindowClose";
}  // namespace OrvixEvents_OS::UIEvents

namespace OrvixEvents_OS::GameEvents {
inline constexpr char OnShowScreenEffect[] = "OnShowScreenEffect";
inline constexpr char OnLevelChange[] = "OnLevelChange";
inline constexpr char OnGameStart[] = "OnGameStart";
inline constexpr char OnGameEnd[] = "OnGameEnd";
inline constexpr char OnRedTips[] = "OnRedTips";
inline constexpr char OnScrewTips[] = "OnScrewTips";
inline constexpr char OnBoxTips[] = "OnBoxTips";
}  // namespace OrvixEvents_OS::GameEvents

namespace OrvixEvents_OS::GlobalEvents {
inline constexpr char OnStartGame[] = "OnStartGame";
inline constexpr char OnOverGame[] = "OnOverGame";
inline constexpr char OnHintGame[] = "OnHintGame";
inline constexpr char OnRefreshLanguage[] = "OnRefreshLanguage";
inline constexpr char RefreshLanguage[] = "RefreshLanguage";
inline constexpr char OnSoundOpen[] = "OnSoundOpen";
inline constexpr char OnShowGuide[] = "OnShowGuide";
inline constexpr char OnMakeLinePhysics[] = "OnMakeLinePhysics";
inline constexpr char OrnamentDataDirty[] = "OrnamentDataDirty";
inline constexpr char Test_CheckOpen[] = "Test_CheckOpen";
inline constexpr char BackHome[] = "BackHome";
inline constexpr char SpriteClick_FruitItem[] = "SpriteClick_FruitItem";
inline constexpr char SpriteClick_PropItem[] = "SpriteClick_PropItem";
inline constexpr char SwitchCustomer[] = "SwitchCustomer";
inline constexpr char CupDirty[] = "CupDirty";
inline constexpr char UIProp_Knife_PS[] = "UIProp_Knife_PS";
inline constexpr char UIProp_Rainbow_PS[] = "UIProp_Rainbow_PS";
inline constexpr char UIProp_BombCircle_PS[] = "UIProp_BombCircle_PS";
inline constexpr char Data_Score_Dirty[] = "Data_Score_Dirty";
inline constexpr char UIPassLvPopUp_Show[] = "UIPassLvPopUp_Show";
inline constexpr char UIPassLvPopUpRedBag_Show[] = "UIPassLvPopUpRedBag_Show";
inline constexpr char UIComboTip[] = "UIComboTip";
inline constexpr char Game_Start[] = "Game_Start";
inline constexpr char PropData_Dirty[] = "PropData_Dirty";
inline constexpr char RefreshLogoPath[] = "RefreshLogoPath";
inline constexpr char RefreshFromIbuChange[] = "RefreshFromIbuChange";
inline constexpr char OfferWall_Dirty[] = "OfferWall_Dirty";
inline constexpr char Refresh_Task[] = "Refresh_Task";
inline constexpr char CheckRefreshTaskInfo[] = "CheckRefreshTaskInfo";
inline constexpr char RefreshLuckyDrawTex[] = "RefreshLuckyDrawTex";
inline constexpr char RefreshSavingPotNum[] = "RefreshSavingPotNum";
inline constexpr char ShowMainSavingPotNodeFalse[] = "ShowMainSavingPotNodeFalse";
inline constexpr char OnDrawTimeBar[] = "OnDrawTimeBar";
inline constexpr char OnFlyItemTweenExtraBtnTrans[] = "OnFlyItemTweenExtraBtnTrans";
inline constexpr char OnCheckTweenLevelMove[] = "OnCheckTweenLevelMove";
inline constexpr char OnGuideEvent[] = "OnGuideEvent";
inline constexpr char Refresh_GameRedPacketNum[] = "Refresh_GameRedPacketNum";
inline constexpr char Refresh_RBTopRoot[] = "Refresh_RBTopRoot";
inline constexpr char OnRefresHead[] = "OnRefresHead";
inline constexpr char OnRefreshInviteInfo[] = "OnRefreshInviteInfo";
inline constexpr char OnRefreshInviteList[] = "OnRefreshInviteList";
inline constexpr char BindInviteCode[] = "BindInviteCode";
inline constexpr char OnRefreshGameAdConfigData[] = "OnRefreshGameAdConfigData";
}  // namespace OrvixEvents_OS::GlobalEvents
