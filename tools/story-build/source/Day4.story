// Day 4: the grey lands, an old friend, the hollows, the tower and what Osric left behind.

== 1801 morning of the fourth day
X 1 #bgm3A02
S 5 @morning | morning
S 6 | day four. is it day four for you too
B 8 | Good morning, Ossel. The sky is grey. The grass is grey. Sillo's nose is pink, which is a relief.
S 6 | we'll reach the tower by tonight. if the map's right
? default=1805 wait=50 prompt=1
 a 1802 | How are you feeling? | how are you both feeling?
 b 1805 | What's the plan? | what's the plan for today?

== 1802 how they feel
S 6 | honestly? sore. scared. weirdly good
B 8 | I feel as though I have been preparing for this my whole life and also not at all.
S 5 | that's brannoc for "fine"
-> 1806

== 1805 the plan
B 8 | Walk north until the tower. Climb the tower. Light the lantern. Go home.
S 6 | he made it sound like a shopping list
B 5 | A short one.
-> 1806

== 1806 the grey road
S 5 @signoff | walking. grey everywhere. i'll text when something changes
S 150m | there's someone on the road behind us
B 5m | Small. Running. Waving.
if 3>0 1814 1811

== 1814 Pim
S 6 | PIM
S 8 | it's pim!! he came all the way on tamsin's cart and then ran the rest
B 9 | His sister is well. He says he wanted to pay us back. He has brought a parcel from Mossa.
? default=1815 wait=50 prompt=1
 a 1815 | What's in the parcel? | what's in the parcel?
 b 1817 | Send him home, it's dangerous. | send him home, ~ it's too dangerous here

== 1815 Mossa's parcel
S 6 | ok. mossa's parcel
S 8 | a whole sky-hen pie. a jar of honey that's cold even in the sun. and a note that says "eat"
B 10m | We ate the pie by the road. Pim had three slices. He is very small. I do not know where it went.
S 6 | best meal of my life. i'm not being dramatic. ok i'm being a bit dramatic
B 6 | Then we sent him back, with Tamsin waiting at the bridge.
-> 1818

== 1817 sending Pim home
B 8 | I told him to go home. He argued. He argues like Sillo.
S 6 | he gave me the parcel and ran back to tamsin's cart. he cried a bit. i cried a bit
-> 1818

== 1811 an empty cart
S 6 | false alarm. it was a dust devil
B 8 | But there is a cart by the road. Tamsin's cart. The horse that is not a horse is gone.
S 7 | she's not here. her apples are. everything's gone grey
? default=1820 wait=50 prompt=1
 a 1820 | Leave her a note. | leave her a note, ~ in case she comes back
 b 1822 | Try the apples. | try the apples, ~ you need the food

== 1820 a note for Tamsin
#+n
B 8 | I left a note on the seat. It says: we are going to fix it. It says thank you for the ride.
S 5 | i drew a fox on it
-> 1818

== 1822 grey apples
S 6 | we tried one
S 8 | it tastes like nothing. not bad. nothing. like chewing a memory of an apple
B 8 | Then the colour came back into it, in my hand, where I held it. It was sweet after all.
S 6 | the colour comes back if you hold it. ossel. that's hope. that's an apple of hope
-> 1818

== 1818 the hollows
S 5 @signoff | ok. onwards. i'll text when we can see the tower
X 210m #bgm1B03
S 2 | ossel
S 4 | something's following us
B 6 | Grey shapes. Like dogs made of fog. Three. No, five.
S 4 | they're fast
? default=1823 wait=15 prompt=1
 a 1823 | Run for the rocks! | RUN, ~ the rocks!
 b 1826 | Light the lantern! | light the lantern!

== 1823 the rocks
X 1 #fx5000
S 4 | running. RUNNING
// the boot the river took cannot run
if b>0 1843 1844

== 1843 one boot on the rocks
B 8 | I cannot run in one boot. I tried. One of them caught my heel as I climbed.
S 8 | we're up on the rocks. they can't climb. they're circling. his sock's gone grey. so's the foot inside it
#+g
B 8 | It does not hurt. It is only cold, as if it has forgotten that it is a foot.
X 1 #fx0000
S 6m | they left. they just lost interest. like they forgot us
-> 1827

== 1844 up on the rocks
S 8 | we're up on the rocks. they can't climb. they're circling
B 8 | They are made of the hush. Where they step, the ground forgets its colour.
X 1 #fx0000
S 6m | they left. they just lost interest. like they forgot us
-> 1827

== 1826 the lantern against the hollows
B 8 | The lantern. They hate it. They will not come near.
// the oil burnt in the Bramble Wood is missing now
if l>0 1824 1825

== 1824 the oil burnt in the wood
#+g
S 6 | it's flickering. we burnt half the oil in the bramble wood
S 6 | it's going out. ossel it's going OUT
B 8 | It went out. We ran for the rocks after all. One of them brushed my sleeve as we climbed.
S 6m | they left. his sleeve's grey now. so is his arm under it, a bit. he says it doesn't hurt
-> 1827

== 1825 the oil kept for tonight
S 6 | it's full. we never lit it in the wood, so it's full
S 6m | ok they're going. we're walking in a circle of light like idiots. it's working
-> 1827

== 1827 the tower
B 6 @signoff | We will keep walking while the light lasts. I will write from the tower.
X 150m #bgm3C01
S 2 | ossel
S 3 | look
X 4 #pic7
B 9 | The Sleeping Tower. It is taller than anything I have ever seen. It goes up into the grey and keeps going.
N 6 | Ossel: signal weak. Bond under strain.
X 1 #fx4001
X 1 #fx0006
S 6 | your name just disappeared from the top of the chat
S 5 | it just says ??? now
? default=1829 wait=50 prompt=1
 a 1829 | I'm still here! | I'm still here!
 b 1830 | Hold the phone up higher! | hold the phone up higher

== 1829 still here
S 6 | ok. ok good
S 6 | the screen's all fuzzy. but you're here
-> 1832

== 1830 higher
B 8 | I am holding it above my head. I am tall. This is, finally, useful.
S 5 | it worked
-> 1832

== 1832 the door without a handle
X 1 #fx0001
X 1 #fx0016
S 8 | your name's back
S 5 @hook | last stretch. it's even bigger close up. i'll text from the door
B 160m | We are at the foot of the tower. It is sunset. There is a door, and it has no handle.
S 7 | there's a mark on it. the same squiggles as your messages
?
 a 1834 | Read the runes to the door. | read it the runes, ~ the ones I sent
 b 1835 | Just knock. | just knock

== 1834 reading to the door
#+7
B 8 | I read them aloud. Ves ilir ossel. Tamar ves onn. Onn tamar.
R 2 | Ossel ves. Onn ilir tamar.
S 6 | the door answered YOU. not us. you
S 5 | it's open
-> 1836

== 1835 knocking
S 6 | brannoc knocked. very politely
R 3 | Ossel?
S 6 | ...and that came from your side again
S 5 | the door's open. it just opened
-> 1836

== 1836 what Osric left
B 8 | The ground floor is a round room. There is a coat on a chair. A man's coat, from our world. A zip, Ossel.
S 8 | there's a letter in the pocket. it's addressed to "whoever comes next"
?
 a 1837 | Read it. | read it
 b 1839 | Get out of there! | get out, ~ it could be a trap

== 1837 the letter
B 10 | "If you are reading this, you came through the way I did. I am sorry. I think it was my fault."
B 10 | "I took the flame to open the door home. The door needs a voice to answer from the other side. I had no one to answer me."
B 10 | "So the door opened into nothing, and I fell into it, and now I am the nothing. Tell them I am sorry. — Osric."
S 8 | ossel. osric IS the hush
-> 1840

== 1839 leaving the room
S 6 | we backed out. slowly
B 8 | I took the letter with me. I will read it later, in the light.
B 2m | I have read it. Osric opened the door without anyone to answer him. He fell into it. He became the hush.
S 6 | and we have someone to answer us. we have you
-> 1840

== 1840 night at the foot of the tower
B 7 | Osric is the hush. I keep saying it to myself, and it does not get any smaller.
S 5 @signoff | we need a minute. i'll text when we've made a fire
X 140m #bgm3A01
S 2 | we made a fire in the round room
S 7 | the stairs go up and up. we climb at dawn
love 1841 1842

== 1841 Brannoc keeps watch
B 8 | Sillo is asleep. I am keeping watch. May I tell you something?
B 9 | All my life I wanted to be the one in the story. Now I am, and all I can think of is Edda, and the 41 bus.
B 8 | I think that is what a hero is. Someone who would very much rather be at home.
-> 1813

== 1842 Sillo keeps watch
S 8 | brannoc's asleep. he snores in iambic pentameter
S 8 | i know i keep saying i want to go home. i do
S 9 | but if we leave and this place stays grey. i don't know if i could ride gloria down carrow lane ever again without thinking about it
-> 1813

== 1813 the last night before the climb
S 6 | anyway
B 6 | Thank you for these four days, Ossel.
S 8 | tomorrow we climb. and you answer. that's the deal
B | Tomorrow, we climb.
-> 1901
