// Writes the reference save files with the platform's own binary formatter,
// default settings. Usage: mono NrbfReference.exe <output folder>
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using SaveLoadSystem;

// Types outside the save records: they exercise the reader on the record
// kinds the save files never use (strings, arrays of every shape, boxed values).
[Serializable]
public class MiscTypes {
    public string Name = "wall";
    public string SameName;
    public string Empty = "";
    public string Missing = null;
    public double Ratio = 0.25;
    public long Big = 1L << 40;
    public float Half = 0.5f;
    public short Small = -3;
    public byte Tiny = 200;
    public char Letter = 'W';
    public int[] Numbers = { 1, -2, 3 };
    public string[] Words = { "a", null, "a", "b" };
    public object[] Boxes = { 7, null, null, "x", 1.5 };
    public int[,] Grid = { { 1, 2 }, { 3, 4 } };
    public int[][] Jagged = { new[] { 1 }, null, new int[0] };
    public List<int> IntList = new List<int> { 5, 6 };
    public Dictionary<int, string> Names = new Dictionary<int, string> { { 1, "one" } };
    public MiscTypes Self;

    public MiscTypes() { SameName = Name; Self = this; }
}

// A small graph of the codec's own: references to one object with and without other lookups
// between them, nulls, and two dictionaries sharing their key type's comparer.
[Serializable] public enum Colour { Red = 0, Green = 1, Blue = 2 }
[Serializable] public class Node { public int Value; public Colour Tint; public bool Flag; }
[Serializable]
public class Holder {
    public Node A; public Colour E; public Node B; public Node N; public Node C;
    public List<Node> Nodes = new List<Node>();
    public List<Colour> Tints = new List<Colour>();
    public List<int> Numbers = new List<int>();
    public Dictionary<Colour, int> Counts = new Dictionary<Colour, int>();
    public Dictionary<Colour, int> More = new Dictionary<Colour, int>();
    public Dictionary<int, int> ByNumber = new Dictionary<int, int>();

    public static Holder Sample() {
        var x = new Node { Value = 1, Tint = Colour.Green, Flag = true };
        var y = new Node { Value = -2, Tint = (Colour)7 };
        var h = new Holder { A = x, E = Colour.Blue, B = x, C = y };
        h.Nodes.Add(x); h.Nodes.Add(y); h.Nodes.Add(x); h.Nodes.Add(x); h.Nodes.Add(null);
        h.Tints.Add(Colour.Red); h.Tints.Add(Colour.Blue);
        h.Numbers.Add(3); h.Numbers.Add(-4); h.Numbers.Add(5);
        h.Counts[Colour.Green] = 2;
        h.More[Colour.Red] = 1; h.More[Colour.Blue] = 3;
        h.ByNumber[10] = 100;
        return h;
    }
}

public static class Generator {
    static readonly BinaryFormatter Formatter = new BinaryFormatter();

    static void Write(string folder, string name, object graph) {
        using (var stream = File.Create(Path.Combine(folder, name)))
            Formatter.Serialize(stream, graph);
    }

    static GameAreaSaveDataByAreaIndex Area(int index, int next, int wheels, bool complete, int xpLevel, int xpPoints,
                                            params AbilityInPocketData[] abilities) {
        var area = new GameAreaSaveDataByAreaIndex { AreaIndex = index };
        area.AreaSaveData.NextLevelIndex = next;
        area.AreaSaveData.WheelsWatched = wheels;
        area.AreaSaveData.WasEverComplete = complete;
        area.AreaSaveData.PlayerLevelXPData.GameXP_Level = xpLevel;
        area.AreaSaveData.PlayerLevelXPData.GameXP_Points = xpPoints;
        foreach (var a in abilities) area.AreaSaveData.AvailableAbilities.Add(a);
        return area;
    }

    static AbilityInPocketData Ability(AbilityCardType type, int level) {
        return new AbilityInPocketData { AbilityType = type, AbilityLevelIndex = level };
    }

    static TalentLevelPurchasedTalentsData Talent(int level, int amount, bool super) {
        return new TalentLevelPurchasedTalentsData { TalentLevelIndex = level, AmountOfTalentsPurchased = amount, IsSUperTalentBought = super };
    }

    // The rich save: three areas, a dozen abilities, talents, items shared
    // between a slot and the pockets, two scroll kinds.
    public static SaveData RichSave() {
        var save = new SaveData();
        save.Resources.Coins = 12345;
        save.Resources.Crystals = 67;
        save.Progress.Level = 9;
        var o = save.OrvelleSaveData;
        o.SelectedArea = 1;
        o.GameAreaSaveData.Add(Area(0, 5, 3, true, 4, 120,
            Ability(AbilityCardType.ToxicArrow, 2), Ability(AbilityCardType.IncreaseFireSpeed, 1),
            Ability(AbilityCardType.Ricochet, 0), Ability(AbilityCardType.MultipleArrows, 3),
            Ability(AbilityCardType.Barricade, 0)));
        o.GameAreaSaveData.Add(Area(1, 2, 1, false, 2, 35,
            Ability(AbilityCardType.FrostArrow, 1), Ability(AbilityCardType.PlayerShield, 0),
            Ability(AbilityCardType.CircleBlade, 2), Ability(AbilityCardType.Headshot, 1)));
        o.GameAreaSaveData.Add(Area(2, 0, 0, false, 0, 0,
            Ability(AbilityCardType.FireArrow, 0), Ability(AbilityCardType.LifeDrain, 1),
            Ability(AbilityCardType.ExplosionShot, 2)));
        var t = save.TalentsXP_SaveData;
        t.TalentsXP_Level = 3;
        t.TalentsXP_Points = 410;
        t.TalentsSaveDataCollection.Add(Talent(0, 3, true));
        t.TalentsSaveDataCollection.Add(Talent(1, 3, false));
        t.TalentsSaveDataCollection.Add(Talent(2, 1, false));
        var h = save.PlayerHeroSaveData;
        h.HeroType = HeroType.Ninja;
        h.PurchasedHeroes.Add(HeroType.Ninja);
        h.PurchasedHeroes.Add(HeroType.Wizard);
        var bow = new UniversalItemInPocket(ItemType.Bow, 4, RarityType.Rare);
        var armour = new UniversalItemInPocket(ItemType.Armour, 2, RarityType.Uncommon);
        h.EquippedUniversal_Weapon = bow;
        h.EquippedUniversal_Armour = armour;
        h.EquippedUniversal_Boots = new UniversalItemInPocket(ItemType.Boots, 0, RarityType.Common);
        h.ItemsInPockets.Add(bow);
        h.ItemsInPockets.Add(new UniversalItemInPocket(ItemType.Amulet, 1, RarityType.Epic));
        h.ItemsInPockets.Add(armour);
        h.ItemsInPockets.Add(new UniversalItemInPocket(ItemType.Staff, 0, RarityType.Common));
        h.ItemsInPockets.Add(new UniversalItemInPocket(ItemType.Bow, 0, RarityType.Common));
        h.ScrollsInPocket[ScrollType.WeaponScroll] = 5;
        h.ScrollsInPocket[ScrollType.ArmourScroll] = 2;
        var f = save.FtueProgressionSaveData;
        f.IsFirstLaunch = false;
        f.IsFirstPlayTutorialComplete = true;
        f.IsStairsTutorialComplete = true;
        return save;
    }

    public static void Main(string[] args) {
        string folder = args.Length > 0 ? args[0] : ".";
        Directory.CreateDirectory(folder);

        Write(folder, "NewSave.dat", new SaveData());
        Write(folder, "NewSettings.dat", new SettingsData());
        Write(folder, "CustomSettings.dat", new SettingsData { SoundEnabled = false, AutoQualitySettings = false, QualitySettings = 0 });
        Write(folder, "RichSave.dat", RichSave());

        // Collections emptied again: the dictionary keeps its buckets (the
        // four-member shape), the lists keep their capacity and version.
        var emptied = RichSave();
        emptied.PlayerHeroSaveData.ScrollsInPocket.Clear();
        emptied.PlayerHeroSaveData.ItemsInPockets.Clear();
        emptied.TalentsXP_SaveData.TalentsSaveDataCollection.RemoveAt(1);
        emptied.TalentsXP_SaveData.TalentsSaveDataCollection.RemoveAt(0);
        emptied.OrvelleSaveData.GameAreaSaveData[2].AreaSaveData.AvailableAbilities.Clear();
        Write(folder, "EmptiedCollections.dat", emptied);

        // Runs of nulls of every length: one, a short run and a long run.
        var nulls = new SaveData();
        var items = new List<UniversalItemInPocket>(300);
        items.Add(new UniversalItemInPocket(ItemType.Boots, 1, RarityType.Rare));
        items.Add(null);
        items.Add(new UniversalItemInPocket(ItemType.Staff, 2, RarityType.Epic));
        items.Add(null);
        items.Add(null);
        items.Add(null);
        items.Add(new UniversalItemInPocket(ItemType.Amulet, 3, RarityType.Uncommon));
        nulls.PlayerHeroSaveData.ItemsInPockets = items;
        nulls.OrvelleSaveData.GameAreaSaveData = new List<GameAreaSaveDataByAreaIndex>(10);
        nulls.OrvelleSaveData.GameAreaSaveData.Add(Area(0, 1, 0, false, 1, 2));
        Write(folder, "NullRuns.dat", nulls);

        // Enumeration values without a name, and shared records inside lists.
        var odd = new SaveData();
        odd.Resources.Coins = -50;
        odd.PlayerHeroSaveData.HeroType = (HeroType)9;
        odd.PlayerHeroSaveData.PurchasedHeroes.Add((HeroType)(-1));
        odd.PlayerHeroSaveData.EquippedUniversal_Weapon = new UniversalItemInPocket((ItemType)7, 1, (RarityType)12);
        odd.PlayerHeroSaveData.ScrollsInPocket[(ScrollType)12] = 1;
        var shared = Ability((AbilityCardType)57, 4);
        var area = Area(3, 0, 0, false, 0, 0, shared, Ability(AbilityCardType.Barricade, 0), shared);
        odd.OrvelleSaveData.GameAreaSaveData.Add(area);
        odd.OrvelleSaveData.GameAreaSaveData.Add(area);
        Write(folder, "UnnamedEnums.dat", odd);

        // The dictionary grows its buckets (3, 7, 17) and reuses a freed entry.
        var grown = new SaveData();
        var scrolls = grown.PlayerHeroSaveData.ScrollsInPocket;
        for (int i = 0; i < 12; i++) scrolls[(ScrollType)i] = i * 10;
        scrolls.Remove((ScrollType)4);
        scrolls.Remove((ScrollType)2);
        scrolls[(ScrollType)20] = 200;
        scrolls[ScrollType.WeaponScroll] = 7;
        for (int i = 0; i < 9; i++) grown.PlayerHeroSaveData.PurchasedHeroes.Add((HeroType)(i % 5));
        Write(folder, "CollectionsGrowth.dat", grown);

        Write(folder, "MiscTypes.dat", new MiscTypes());
        Write(folder, "Holder.dat", Holder.Sample());
    }
}
