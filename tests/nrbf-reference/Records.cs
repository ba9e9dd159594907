// The save records, field for field and in declaration order, as the game
// stores them. Compiled into the library "WallWatch" (version 0.0.0.0, neutral
// culture, no public key) so that the files carry the game's identity string.
using System;
using System.Collections.Generic;

[Serializable] public enum HeroType { Archer = 0, Ninja = 1, Cowboy = 2, Wizard = 3, Amazon = 4 }
[Serializable] public enum ItemType { Bow = 0, Amulet = 1, Boots = 2, Armour = 3, Staff = 4 }
[Serializable] public enum RarityType { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 }
[Serializable] public enum ScrollType { None = 0, ArmourScroll = 1, WeaponScroll = 2, AmuletScroll = 3, BootsScroll = 4 }
[Serializable]
public enum AbilityCardType {
    None = 0, ToxicArrow = 1, FrostArrow = 2, FireArrow = 3, IncreaseFireSpeed = 4, IncreasePlayerMaxHP = 5,
    IncreasePlayerDamage = 6, IncreaseCriticalHitChance = 7, PlayerShield = 8, WallsImprovement = 9, Ricochet = 10,
    MultipleArrows = 11, MoveSpeed = 12, LifeDrain = 13, CoinsIncome = 14, CircleBlade = 15, ElectricPushBack = 16,
    ExplosionShot = 17, Headshot = 18, Barricade = 100
}

namespace SaveLoadSystem {
    [Serializable]
    public class SaveData {
        public ResourcesData Resources = new ResourcesData();
        public ProgressData Progress = new ProgressData();
        public OrvelleSaveData OrvelleSaveData = new OrvelleSaveData();
        public TalentsXP_SaveDatar TalentsXP_SaveData = new TalentsXP_SaveDatar();
        public PlayerHeroSaveData PlayerHeroSaveData = new PlayerHeroSaveData();
        public FTUEProgressionSaveData FtueProgressionSaveData = new FTUEProgressionSaveData();
    }

    [Serializable]
    public class ResourcesData {
        public int Coins = 100;
        public int Crystals = 0;
    }

    [Serializable]
    public class ProgressData {
        public int Level = 1;
    }

    [Serializable]
    public class SettingsData {
        public bool SoundEnabled = true;
        public bool VibrationEnabled = true;
        public bool AutoQualitySettings = true;
        public int QualitySettings = 2;
    }
}

[Serializable]
public class OrvelleSaveData {
    public List<GameAreaSaveDataByAreaIndex> GameAreaSaveData = new List<GameAreaSaveDataByAreaIndex>();
    public int SelectedArea = 0;
}

[Serializable]
public class GameAreaSaveDataByAreaIndex {
    public int AreaIndex = 0;
    public GameAreaSaveData AreaSaveData = new GameAreaSaveData();
}

[Serializable]
public class GameAreaSaveData {
    public int NextLevelIndex = 0;
    public GameXP_SaveData PlayerLevelXPData = new GameXP_SaveData();
    public List<AbilityInPocketData> AvailableAbilities = new List<AbilityInPocketData>();
    public int WheelsWatched = 0;
    public bool WasEverComplete = false;
}

[Serializable]
public class GameXP_SaveData {
    public int GameXP_Level;
    public int GameXP_Points;
}

[Serializable]
public class AbilityInPocketData {
    public AbilityCardType AbilityType;
    public int AbilityLevelIndex;
}

[Serializable]
public class TalentsXP_SaveDatar {
    public int TalentsXP_Level = 0;
    public int TalentsXP_Points = 0;
    public List<TalentLevelPurchasedTalentsData> TalentsSaveDataCollection = new List<TalentLevelPurchasedTalentsData>();
}

[Serializable]
public class TalentLevelPurchasedTalentsData {
    public int TalentLevelIndex;
    public int AmountOfTalentsPurchased;
    public bool IsSUperTalentBought;
}

[Serializable]
public class PlayerHeroSaveData {
    public HeroType HeroType = HeroType.Archer;
    public List<HeroType> PurchasedHeroes = new List<HeroType> { HeroType.Archer };
    public UniversalItemInPocket EquippedUniversal_Weapon = new UniversalItemInPocket();
    public UniversalItemInPocket EquippedUniversal_Armour = null;
    public UniversalItemInPocket EquippedUniversal_Amulet = null;
    public UniversalItemInPocket EquippedUniversal_Boots = null;
    public List<UniversalItemInPocket> ItemsInPockets = new List<UniversalItemInPocket>();
    public Dictionary<ScrollType, int> ScrollsInPocket = new Dictionary<ScrollType, int>();
}

[Serializable]
public class UniversalItemInPocket {
    public ItemType ItemType = ItemType.Bow;
    public int Level = 0;
    public RarityType RarityType = RarityType.Common;

    public UniversalItemInPocket() {}
    public UniversalItemInPocket(ItemType type, int level, RarityType rarity) { ItemType = type; Level = level; RarityType = rarity; }
}

[Serializable]
public class FTUEProgressionSaveData {
    public bool IsFirstLaunch = true;
    public bool IsFirstPlayTutorialComplete = false;
    public bool IsStairsTutorialComplete = false;
    public bool IsTalentsTutorialComplete = false;
}
